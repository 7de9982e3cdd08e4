/*
 * Works out where a banner stands, and paints the placeholder and the glow. The ad SDK measures
 * its banner in display pixels and the placeholder is in room units, so get_banner_size converts
 * the first and returns the second as it is. banner_rect works in either unit, as long as screen
 * and size share one.
 */
#include "services/ads/banner.hpp"

#include <array>

namespace moss {
namespace {

/// How much of the space that the banner leaves lies to its left, or above it.
constexpr double spare_share(BannerAlign align) {
  if (align == BannerAlign::centre) return 0.5;
  return align == BannerAlign::right || align == BannerAlign::bottom ? 1 : 0;
}

}  // namespace

Rect banner_rect(const Rect& screen, Vec2 size, BannerAlign horizontal, BannerAlign vertical) {
  const Vec2 share{spare_share(horizontal), spare_share(vertical)};
  // A banner 625 wide, centred on a screen 1000 wide, leaves 375, of which half, 187.5, goes to
  // its left.
  return Rect::at(screen.top_left() + (screen.size() - size) * share, size);
}

Vec2 get_banner_size(const Game& game) {
  if (game.world.exists<PsevdoBanner>()) return {PsevdoBanner::width, PsevdoBanner::height};
  const ViewFields& view = game.view;
  // Pixels to room units, axis by axis: 320 pixels on a display 1280 wide, in a view 800 wide,
  // make 200. Neither side of the display may be 0.
  return Vec2(game.platform.ads.banner_size()) / Vec2{view.display_w, view.display_h} * view.size();
}

bool is_banner_present(const Game& game) {
  return game.platform.ads.is_banner_on_display() || game.world.exists<PsevdoBanner>();
}

void PsevdoBanner::on_create() {
  if (!game().is_desktop()) return destroy();
  persistent = true;
  visible = false;
}

void PsevdoBanner::on_draw_end(Renderer& renderer) {
  if (game().screen.current_view() != 0) return;
  constexpr double alpha = 0.7;
  const Rect box = banner_rect(world().camera(), {width, height}, halign, valign);
  renderer.fill_rect(box, colors::black, alpha);
  renderer.draw_text("BANNER", box.centre(), {.anchor = {0.5, 0.5}, .color = colors::silver, .alpha = alpha});
}

void draw_banner_glow(Renderer& renderer, const Rect& banner) {
  constexpr Color glow = Color::hex(0xE9FFA6);
  // A banner 640 wide gets a border of 2 and a glow that reaches 10 beyond it.
  const double hard = banner.width() / 320;
  const double soft = 5 * hard;
  const double half = soft / 2;
  const Rect frame = banner.grown(hard);
  renderer.fill_rect(frame, glow);

  // Clockwise from the top right: a corner of the frame, and from there a corner of the octagon around it.
  const auto [left, top, right, bottom] = frame;
  const std::array<std::pair<Vec2, Vec2>, 8> rays{{
      {{right, top}, {half, -soft}},
      {{right, top}, {soft, -half}},
      {{right, bottom}, {soft, half}},
      {{right, bottom}, {half, soft}},
      {{left, bottom}, {-half, soft}},
      {{left, bottom}, {-soft, half}},
      {{left, top}, {-soft, -half}},
      {{left, top}, {-half, -soft}},
  }};
  // Two vertices for each ray, and the first pair once more to close the ring: 18 in all.
  std::array<Vertex, 2 * (rays.size() + 1)> band;
  for (std::size_t i = 0; i <= rays.size(); ++i) {
    const auto& [corner, outward] = rays[i % rays.size()];
    band[2 * i] = Vertex::at(corner, glow, 1);
    band[2 * i + 1] = Vertex::at(corner + outward, glow, 0.2);
  }
  renderer.draw(band, Primitive::triangle_strip);
}

}  // namespace moss
