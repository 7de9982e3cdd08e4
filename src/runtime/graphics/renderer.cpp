// The renderer's scopes, uniforms and transfers. What it draws is in renderer_sprites.cpp and
// renderer_shapes.cpp.
#include "runtime/graphics/renderer.hpp"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "runtime/graphics/gl/draw_batch.hpp"
#include "runtime/graphics/sprite_pixels.hpp"

namespace moss {
namespace {

Rect whole(Size size) {
  return Rect::at({0, 0}, size);
}

}  // namespace

Renderer::Renderer(TextRenderer& text) : batch_(std::make_unique<DrawBatch>(state_)), texts_(text) {}

// Defined here, where DrawBatch is a complete type; the header only declares it.
Renderer::~Renderer() = default;

// What is batched belongs to the old state, so it is flushed before the exchange. A recording
// begins only where it differs from the outer one: clips, views and blends opened inside a
// recorded target copy its pointer and must not start it again.
Renderer::Scope::Scope(Renderer& renderer, DrawState state) : renderer_(renderer) {
  renderer_.flush();
  outer_ = std::exchange(renderer_.state_, std::move(state));
  FrameRecording* recording = renderer_.state_.recording;
  if (recording && recording != outer_.recording)
    renderer_.batch_->begin(*recording, renderer_.state_.target, renderer_.state_.target_size);
}

// The recording is finished, or the batch flushed, while the inner state still holds; only then
// does the outer one return. Scopes must therefore end in the reverse of the order they began in.
Renderer::Scope::~Scope() {
  FrameRecording* recording = renderer_.state_.recording;
  if (recording && recording != outer_.recording) {
    renderer_.batch_->finish(*recording);
  } else {
    renderer_.flush();
  }
  renderer_.state_ = std::move(outer_);
}

Renderer::Scope Renderer::use_target(Surface& target) {
  return use_target(target, whole(target.size()));
}

// Builds its state from scratch instead of copying the current one, so an outer clip, blend or
// shader has no effect inside.
Renderer::Scope Renderer::use_target(Surface& target, const Rect& view, bool discard) {
  return {*this,
          {.target = target.texture_,
           .target_size = target.size(),
           .port = whole(target.size()),
           .view = view,
           .discard = discard}};
}

// The state keeps a bare pointer to the recording, so `redraw` must outlive the scope.
Renderer::Scope Renderer::use_target(Surface& target, const Rect& port, const Rect& view, Redraw& redraw) {
  return {*this,
          {.target = target.texture_,
           .target_size = target.size(),
           .port = port,
           .view = view,
           .discard = false,
           .recording = redraw.recording_.get()}};
}

Renderer::Scope Renderer::use_window(Size window, const Rect& port, const Rect& view, Redraw& redraw) {
  return {*this,
          {.target_size = window,
           .port = port,
           .view = view,
           .discard = false,
           .recording = redraw.recording_.get()}};
}

Renderer::Scope Renderer::use_window(Size window, const Rect& port, const Rect& view, bool discard) {
  return {*this, {.target_size = window, .port = port, .view = view, .discard = discard}};
}

Renderer::Scope Renderer::use_view(const Rect& view) {
  DrawState state = state_;
  state.view = view;
  return {*this, std::move(state)};
}

// The clip is held in the target's pixels, so it stays put when the view changes inside it. With a
// view of 100 by 100 on a port of 200 by 200, both from the corner, an area 20 wide at 10 becomes
// 40 wide at 20.
Renderer::Scope Renderer::use_clip(const Rect& area) {
  DrawState state = state_;
  const Rect pixels = Transform::between(state.view, state.port).apply(area);
  state.clip = pixels.cropped(state.clip.value_or(state.port));
  return {*this, std::move(state)};
}

Renderer::Scope Renderer::use_blend(Blend blend) {
  DrawState state = state_;
  state.blend = blend;
  return {*this, std::move(state)};
}

// While discarding, the program is null, so none is looked up and the uniform setters return
// early. Samplers start empty, as their units were those of the shader before.
Renderer::Scope Renderer::use_shader(const Shader& shader) {
  DrawState state = state_;
  state.program = state.discard ? nullptr : &batch_->programs()[shader];
  state.moves_vertices = !shader.vertex.empty();
  state.samplers = {};
  return {*this, std::move(state)};
}

void Renderer::set_uniform(std::string_view name, std::span<const float> values) {
  if (!state_.program) return;
  // Draws already batched must reach the driver with the old value, as a uniform holds for the
  // whole program.
  flush();
  state_.program->set(name, values);
}

void Renderer::set_uniform(std::string_view name, std::initializer_list<double> values) {
  // The member buffer is reused from call to call, which spares an allocation each time.
  uniform_values_.assign(values.begin(), values.end());
  set_uniform(name, std::span<const float>(uniform_values_));
}

void Renderer::set_uniform(std::string_view name, int value) {
  if (!state_.program) return;
  flush();
  state_.program->set(name, value);
}

// A name that the shader has no unit for is ignored. Units count from 1, so unit 1 fills the first
// sampler slot.
void Renderer::set_sampler(std::string_view name, const Sprite& texture) {
  const auto unit = state_.program ? state_.program->unit_of(name) : std::nullopt;
  if (!unit) return;
  flush();
  state_.samplers.at(*unit - 1) = texture_of(&texture);
}

std::shared_ptr<Texture> Renderer::texture_of(const Sprite* sprite) {
  const SpritePixels::Frame* frame = sprite && sprite->pixels_ ? sprite->pixels_->frame(0) : nullptr;
  return frame ? frame->texture : nullptr;
}

void Renderer::clear(Color color, double alpha) {
  if (!state_.discard) batch_->clear(color, alpha);
}

Image Renderer::read(const Surface& surface) {
  return read(surface, whole(surface.size()));
}

Image Renderer::read(const Surface& surface, const Rect& area) {
  flush();
  // Rounding the size by itself keeps it steady wherever the area lies: 10 wide at 3.6 reads 10
  // pixels from 3.
  return surface.texture_->read(glm::floor(area.top_left()), glm::round(area.size()));
}

Image Renderer::read_window(Size window) {
  flush();
  Image image = Image::blank(window);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, window.x, window.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());

  const auto row = [&](int y) { return image.bytes.begin() + image.offset({0, y}); };
  // OpenGL gives the bottom row first, so rows trade places around the middle: of five, 0 with 4
  // and 1 with 3, while 2 stays.
  for (int y = 0; y < window.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(window.y - 1 - y));
  // A screen shows nothing through, whatever alpha was left in the window.
  for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += bytes_per_pixel) image.bytes[alpha] = 255;
  return image;
}

void Renderer::show(const Surface& picture) {
  flush();
  const Size size = picture.size();
  picture.texture_->bind_framebuffer(GL_READ_FRAMEBUFFER);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor test would also cut the blit, leaving part of the window unpainted.
  glDisable(GL_SCISSOR_TEST);
  // The window counts its rows from the bottom.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The target comes first, since it starts a fresh state that would drop the clip. With blending
// off, transparent pixels replace what was there instead of leaving it visible.
void Renderer::copy(const Surface& from, const Rect& area, Surface& to, Vec2 top_left) {
  const Rect destination = Rect::at(glm::floor(top_left), glm::round(area.size()));
  const Scope target = use_target(to);
  const Scope clip = use_clip(destination);
  const Scope replacing = use_blend(Blend::off);
  // Where the area reaches past the source the draw below leaves pixels untouched, so they are
  // made transparent first.
  if (area.cropped(whole(from.size())) != area) fill_rect(destination, colors::black, 0);
  // The whole source is shifted and the clip picks out the part: for an area from x 5 copied to x
  // 20, it lies at 15, and its column 5 lands on 20.
  draw(from, whole(from.size()).moved(destination.top_left() - glm::floor(area.top_left())));
}

// The sprite gets the texture of a duplicate, so later drawing into the surface does not change
// it.
SpritePtr Renderer::to_sprite(const Surface& surface, double density) {
  Surface duplicate(surface.size());
  copy(surface, whole(surface.size()), duplicate, {0, 0});
  return std::make_shared<Sprite>(duplicate.texture_, density);
}

void Renderer::flush() {
  batch_->flush();
}

void Renderer::finish() {
  // glFinish waits only for commands that the driver already has, so the batch must go first.
  flush();
  glFinish();
}

}  // namespace moss
