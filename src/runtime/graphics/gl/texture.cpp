/*
 * Holds pictures of four bytes a pixel in driver textures, and uploads, copies, reads back and
 * halves them. Drawing and copying go through `bind_framebuffer`, which makes the framebuffer on
 * first use and counts the version by which others notice a change. Clears and blits obey the
 * scissor test, so it is turned off before each of them.
 */
#include "runtime/graphics/gl/texture.hpp"

#include <cmath>
#include <cstring>

#include <GLES2/gl2ext.h>
#include <glm/common.hpp>

namespace moss {
namespace {

/// A picture of density 2 on a screen of one pixel a unit stays just below this.
constexpr double max_texels_per_pixel = 2.2;

/// Textures are made and freed on the thread that draws.
std::size_t bytes_of_textures = 0;

}  // namespace

// Mesa's software driver takes its fast path only between textures and targets that have blue first.
ChannelOrder Texture::channel_order() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  const bool takes_blue_first = extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
  return takes_blue_first ? ChannelOrder::blue_first : ChannelOrder::red_first;
}

Texture::Texture(Size size, const void* pixels) : size_(size) {
  // The extension wants the same name as internal format and as format of the pixels, so one value
  // serves both.
  const GLenum format = channel_order() == ChannelOrder::blue_first ? GL_BGRA_EXT : GL_RGBA;
  glBindTexture(GL_TEXTURE_2D, name());
  // Without this the driver sets memory aside for mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
  bytes_of_textures += bytes();
}

Texture::~Texture() {
  bytes_of_textures -= bytes();
}

std::size_t Texture::bytes_alive() {
  return bytes_of_textures;
}

std::size_t Texture::bytes() const {
  // Four bytes a pixel and no mipmaps: the driver is told to keep none.
  return static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4;
}

Texture::Texture(Size size) : Texture(size, nullptr) {
  bind_framebuffer(GL_FRAMEBUFFER);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::shared_ptr<Texture>> Texture::from_strip(const Image& image, int count) {
  // `count` must not be zero. Columns left over by the division are dropped: 65 pixels in 4 parts
  // give 16 each.
  const Size size{image.size.x / count, image.size.y};
  std::vector<std::shared_ptr<Texture>> textures;
  textures.reserve(count);
  // Rows of a part lie a whole strip's width apart. The setting is shared by all uploads, so it is
  // put back to 0 afterwards.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, image.size.x);
  for (int i = 0; i < count; ++i)
    textures.push_back(std::make_shared<Texture>(size, &image.bytes[image.offset({i * size.x, 0})]));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  return textures;
}

void Texture::bind_framebuffer(GLenum use) {
  // The version rises on binding, before anything is drawn, and by one however many draws follow.
  if (use != GL_READ_FRAMEBUFFER) ++version_;
  const bool is_new = !framebuffer_;
  if (is_new) framebuffer_.emplace();
  glBindFramebuffer(use, framebuffer_->name());
  if (is_new) glFramebufferTexture2D(use, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name(), 0);
}

void Texture::copy_from(Texture& from, const Rect& area, Vec2 to) {
  from.bind_framebuffer(GL_READ_FRAMEBUFFER);
  bind_framebuffer(GL_DRAW_FRAMEBUFFER);
  glDisable(GL_SCISSOR_TEST);
  // Edges are doubles, and a plain cast would turn 2.9999 into 2.
  const auto pixel = [](double at) { return static_cast<GLint>(std::lround(at)); };
  const Rect into = Rect::at(to, area.size());
  glBlitFramebuffer(pixel(area.left), pixel(area.top), pixel(area.right), pixel(area.bottom),
                    pixel(into.left), pixel(into.top), pixel(into.right), pixel(into.bottom),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Texture::read(Size top_left, Size size) {
  Image image = Image::blank(glm::max(size, 0));
  const Size first = glm::max(top_left, 0);
  // With `top_left` (-2, 0), `size` (8, 4) and a texture of 16 by 16, `first` is (0, 0) and
  // `inside` (6, 4), written from column 2 of the image.
  const Size inside = glm::min(top_left + size, size_) - first;
  if (inside.x <= 0 || inside.y <= 0) return image;

  bind_framebuffer(GL_READ_FRAMEBUFFER);
  glPixelStorei(GL_PACK_ROW_LENGTH, size.x);
  glReadPixels(first.x, first.y, inside.x, inside.y, GL_RGBA, GL_UNSIGNED_BYTE,
               &image.bytes[image.offset(first - top_left)]);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  return image;
}

const std::shared_ptr<Texture>& Texture::halved() {
  if (halved_) return halved_;
  // Rounded up, so that a side of 1 stays 1 and never becomes 0.
  const Size half = (size_ + 1) / 2;
  halved_ = std::make_shared<Texture>(half, nullptr);
  bind_framebuffer(GL_READ_FRAMEBUFFER);
  halved_->bind_framebuffer(GL_DRAW_FRAMEBUFFER);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, half.x, half.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  return halved_;
}

const std::shared_ptr<Texture>& level_for(const std::shared_ptr<Texture>& full, double texels) {
  // Five texels a pixel go to 2.5, then 1.25, which picks the quarter-size copy. The reference
  // points into `full` or a texture it owns, so `full` must outlive it.
  const bool is_sharp_enough = texels <= max_texels_per_pixel || full->size() == Size{1, 1};
  return is_sharp_enough ? full : level_for(full->halved(), texels / 2);
}

}  // namespace moss
