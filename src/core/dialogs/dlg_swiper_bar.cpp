/*
 * Draws a grey track with a white thumb on it, reading the scroll state of the owning dialog at
 * each draw. A countdown in steps gives the opacity: swiping refills it, and over its last 20
 * steps the bar fades out.
 */
#include "core/dialogs/dlg_swiper_bar.hpp"

#include "core/dialogs/dlg.hpp"

namespace moss {
namespace {

constexpr double fade_steps = 20;
constexpr double bar_radius = 5;

/// One strip from the round top to the round bottom, so that a translucent bar shows no seams.
void draw_bar(Renderer& renderer, Vec2 top, double length, Color color, double alpha) {
  constexpr int cap_rows = 7;
  std::array<Vertex, 4 * cap_rows> strip;
  for (int row = 0; row < cap_rows; ++row) {
    const Vec2 rim = polar(bar_radius, 90 - 90.0 * row / (cap_rows - 1));
    for (int side = 0; side < 2; ++side) {
      const double x = top.x + (side == 0 ? -rim.x : rim.x);
      // The strip is filled from both ends: row 0 writes vertices 0, 1 and 26, 27, and row 6
      // writes 12 to 15 in the middle.
      strip[2 * row + side] = Vertex::at({x, top.y + bar_radius + rim.y}, color, alpha);
      strip[strip.size() - 2 * row - 2 + side] =
          Vertex::at({x, top.y + length - bar_radius - rim.y}, color, alpha);
    }
  }
  renderer.draw(strip, Primitive::triangle_strip);
}

}  // namespace

void DlgSwiperBar::on_draw(Renderer& renderer) {
  const Dlg* dialog = dialog_owning(*this);
  if (!dialog || !dialog->scroll.swipe_enable) return destroy();
  const DlgScroll& scroll = dialog->scroll;

  const double visibility = std::min(1.0, alpha_mn / fade_steps);
  if (scroll.swipe)
    alpha_mn = alpha_mn < fade_steps ? approach<double>(alpha_mn, seconds(3), 0.2) : seconds(3);

  const double track = view().game_height - 200;
  // With a track of 600, a range of 150 and content 600 high, the thumb is 450; at position 75 it
  // is lowered by 150 * 75 / 150 = 75. The minimum leaves room for both round caps.
  const double thumb = std::max(track * (1 - scroll.range() / scroll.content_height()), 2 * bar_radius);
  const double lowered = (track - thumb) * scroll.position() / scroll.range();
  draw_bar(renderer, position(), track, colors::grey, 0.3 * visibility);
  draw_bar(renderer, {x, y + lowered}, thumb, colors::white, 0.5 * visibility);

  alpha_mn = std::max(alpha_mn - 1, 0.0);
}

}  // namespace moss
