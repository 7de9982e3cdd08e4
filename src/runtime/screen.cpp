/*
 * Draws one step of the world: sorts the instances back to front, draws the views into surfaces,
 * then builds the window from view 0's surface, the post-draw handlers and the GUI. The order in
 * `draw` matters, since the window copies the surface that view 0 has just filled, and all passes
 * walk the same sorted list. The two Redraw members carry what was drawn from one step to the
 * next. Drawing and the pixel conversions share the rectangle from `port`.
 */
#include "runtime/screen.hpp"

#include <algorithm>
#include <cmath>

namespace moss {

// The smaller of the two ratios makes the whole view fit. A 320x180 view in a 1000x600 window gets
// the scale 3.125, so the port is 1000x563 after rounding and starts at y = floor(18.5) = 18.
// Sizes are held to at least one pixel, so an empty window cannot give a scale of zero.
Rect Screen::port() const {
  const Size pixels = device_.window_size();
  const Vec2 window{std::max(pixels.x, 1), std::max(pixels.y, 1)};
  const Vec2 view = world_.camera().size();
  if (view.x <= 0 || view.y <= 0) return Rect::at({0, 0}, window);

  const double scale = std::min(window.x / view.x, window.y / view.y);
  const Vec2 size{std::max(std::round(view.x * scale), 1.0), std::max(std::round(view.y * scale), 1.0)};
  return Rect::at({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size);
}

Vec2 Screen::to_room(Vec2 pixel) const {
  return Transform::between(port(), world_.camera()).apply(pixel);
}

Vec2 Screen::to_window(Vec2 point) const {
  return Transform::between(world_.camera(), port()).apply(point);
}

void Screen::draw(Renderer& renderer) {
  const Size size{port().size()};
  if (!application_surface_ || application_surface_->size() != size) {
    application_surface_ = std::make_unique<Surface>(size);
  }
  const bool redraws = shown && redraws_changes_only;
  // A new room starts the picture afresh, as does any frame that was drawn whole, or not at all.
  if (!redraws || world_.rooms_entered() != drawn_rooms_) forget_picture();
  // After a whole picture, the -1 differs from the count of rooms, so the next frame that redraws
  // changes only starts by forgetting.
  drawn_rooms_ = redraws ? world_.rooms_entered() : -1;

  sort_instances();
  // The second view comes first, so that view 0 shows this step's picture of it.
  if (const auto target = world_.views()[1].target.lock()) draw_view(renderer, 1, *target, nullptr);
  draw_view(renderer, 0, *application_surface_, redraws ? &application_redraw_ : nullptr);
  draw_window(renderer, redraws);
  renderer.flush();
}

void Screen::sort_instances() {
  back_to_front_.clear();
  for (Instance& instance : world_.all()) back_to_front_.push_back(&instance);
  std::ranges::sort(back_to_front_, [](const Instance* a, const Instance* b) {
    // Equal depths fall back on the serial, because the sort is not stable and their order could
    // otherwise change between steps.
    return a->depth != b->depth ? a->depth > b->depth : a->serial_ < b->serial_;
  });
}

void Screen::draw_view(Renderer& renderer, int view, Surface& target, Redraw* redraw) {
  current_view_ = view;
  const Rect& camera = world_.views()[view].camera;
  const auto scope = redraw ? renderer.use_target(target, Rect::at({0, 0}, target.size()), camera, *redraw)
                            : renderer.use_target(target, camera, !shown);
  renderer.clear(colors::white);
  // Each event runs through all instances before the next event starts, so no `on_draw` comes
  // before another instance's `on_draw_begin`.
  run(&Instance::on_draw_begin, renderer);
  run(&Instance::on_draw, renderer);
  run(&Instance::on_draw_end, renderer);
  current_view_ = 0;
}

void Screen::draw_window(Renderer& renderer, bool redraws) {
  const Rect pixels = Rect::at({0, 0}, port().size());
  const Size window = device_.window_size();
  const PixelRect whole{{0, 0}, window};
  new_picture_.clear();
  if (!redraws) {
    const auto scope = renderer.use_window(window, port(), pixels, !shown);
    draw_window_layers(renderer, pixels);
    if (shown) new_picture_.push_back(whole);
    return;
  }

  if (device_.take_lost_picture()) window_redraw_.forget();
  if (device_.keeps_window_pixels()) {
    window_picture_.reset();
    {
      // The block ends this use of the window before the damage is read below.
      const auto scope = renderer.use_window(window, port(), pixels, window_redraw_);
      draw_window_layers(renderer, pixels);
    }
    for (const Rect& part : window_redraw_.damage()) new_picture_.push_back({part.top_left(), part.size()});
    return;
  }

  if (!window_picture_ || window_picture_->size() != window)
    window_picture_ = std::make_unique<Surface>(window);
  {
    const auto scope = renderer.use_target(*window_picture_, port(), pixels, window_redraw_);
    draw_window_layers(renderer, pixels);
  }
  // With no damage `new_picture_` stays empty, which tells the host that there is nothing to show.
  if (window_redraw_.damage().empty()) return;
  renderer.show(*window_picture_);
  new_picture_.push_back(whole);
}

void Screen::draw_window_layers(Renderer& renderer, const Rect& pixels) {
  if (Size{pixels.size()} != device_.window_size()) renderer.clear(Color::hex(device_.bars_color()));
  if (draws_application_surface) {
    // Replaces the pixels under the surface instead of mixing with them; the block ends the
    // setting before the post-draw handlers run.
    const auto copy = renderer.use_blend(Blend::off);
    renderer.draw(*application_surface_, pixels);
  }
  run(&Instance::on_post_draw, renderer);

  const auto gui = renderer.use_view(Rect::at({0, 0}, gui_size));
  run(&Instance::on_draw_gui, renderer);
}

void Screen::run(void (Instance::*handler)(Renderer&), Renderer& renderer) const {
  for (Instance* instance : back_to_front_) {
    // Checked anew for each event, since an earlier handler may have ended or hidden an instance
    // that is still in the list.
    if (instance->is_alive() && instance->visible) (instance->*handler)(renderer);
  }
}

}  // namespace moss
