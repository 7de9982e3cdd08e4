#include "runtime/graphics/sprite_pixels.hpp"

#include "runtime/graphics/gl/texture.hpp"

namespace moss {
namespace {

/// In pixels. Drawing a smaller band apart from the rest costs more than it saves.
constexpr double min_solid_area = 256 * 128;

bool is_row_solid(const Image& image, const Rect& area, int y) {
  for (int x = static_cast<int>(area.left); x < area.right; ++x)
    if (image.alpha_at({x, y}) != 255) return false;
  return true;
}

/// The longest run of rows of `area` that let nothing through.
Rect solid_band(const Image& image, const Rect& area) {
  Rect longest;
  Rect run{0, 0, area.width(), 0};
  for (int y = 0; y < image.size.y; ++y) {
    run.bottom = y + 1;
    if (!is_row_solid(image, area, y)) run.top = run.bottom;
    if (run.height() > longest.height()) longest = run;
  }
  const bool is_worth_it =
      longest.size() == area.size() || longest.width() * longest.height() >= min_solid_area;
  return is_worth_it ? longest : Rect{};
}

}  // namespace

SpritePixels::SpritePixels(const PictureInfo& info, std::function<std::optional<Image>()> fetch_pixels)
    : size_(info.pixels.x / info.frames, info.pixels.y),
      count_(info.frames),
      opaque_(info.opaque),
      fetch_pixels_(std::move(fetch_pixels)) {}

SpritePixels::SpritePixels(std::shared_ptr<Texture> texture) : size_(texture->size()) {
  frames_.push_back({.texture = std::move(texture), .visible = area_of(0)});
}

const SpritePixels::Frame* SpritePixels::frame(int index) {
  if (fetch_pixels_) upload();
  return frames_.empty() ? nullptr : &frames_[wrapped(index)];
}

bool SpritePixels::covers(Size pixel, int index) {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size_.x || pixel.y >= size_.y) return false;
  if (opaque_) return true;
  if (mask_.empty()) make_mask();
  return mask_[(static_cast<std::size_t>(wrapped(index)) * size_.y + pixel.y) * size_.x + pixel.x];
}

std::optional<Image> SpritePixels::fetch() const {
  if (!fetch_pixels_ || size_.x <= 0 || size_.y <= 0) return std::nullopt;
  auto image = fetch_pixels_();
  if (image && Size{image->size.x / count_, image->size.y} != size_) return std::nullopt;
  return image;
}

void SpritePixels::upload() {
  auto image = fetch();
  fetch_pixels_ = nullptr;
  if (!image) return;

  frames_.resize(count_, {.visible = area_of(0), .solid = area_of(0)});
  for (int i = 0; i < count_ && !opaque_; ++i) {
    frames_[i].visible = visible_bounds(*image, area_of(i)).value_or(Rect{});
    frames_[i].solid = solid_band(*image, area_of(i));
  }
  auto textures = Texture::from_strip(std::move(*image), count_);
  for (int i = 0; i < count_; ++i) frames_[i].texture = std::move(textures[i]);
}

void SpritePixels::make_mask() {
  if (const auto image = fetch())
    for (int i = 0; i < count_; ++i) add_to_mask(*image, area_of(i));
  for (const Frame& frame : frames_) add_to_mask(frame.texture->read({0, 0}, size_), area_of(0));
  mask_.resize(static_cast<std::size_t>(count_) * size_.x * size_.y);  // Unreadable pixels cover nothing.
}

void SpritePixels::add_to_mask(const Image& image, const Rect& area) {
  for (int y = 0; y < size_.y; ++y)
    for (int x = static_cast<int>(area.left); x < area.right; ++x)
      mask_.push_back(image.alpha_at({x, y}) > 0);
}

}  // namespace moss
