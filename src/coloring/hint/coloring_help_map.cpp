#include "coloring/hint/coloring_help_map.hpp"

#include "coloring/picture/picture_renderer.hpp"
#include "coloring/picture/picture_show.hpp"
#include "core/analytics/debug_log.hpp"
#include "core/hints/hnd.hpp"

namespace moss {
namespace {

constexpr double cell_units = OccupancyGrid::cell_units;
constexpr int lit_green = 32;  ///< A cell is the region's when its green is above this.
constexpr double hand_drop = 20;
constexpr double hand_height = 137;  ///< Kept free below the hand, so that all of it shows.

}  // namespace

ColoringHelpMap& ColoringHelpMap::create_for(const GameObject& picture) {
  auto& map = instance_create<ColoringHelpMap>(picture.game(), picture.position() / cell_units);
  map.visible = false;
  map.look.scale = picture.look.scale / cell_units;
  map.set_sprite(picture.sprite());
  stand_at_rest(map.puppet);
  return map;
}

std::optional<HintSpot> ColoringHelpMap::spot_inside(int region) {
  const Vec2 picture = position() * cell_units;
  light_only(region, 0);
  const std::optional<Size> cell = find_hint_cell(read_lit_cells(), visible_area(picture));
  if (!cell) return std::nullopt;

  light_only(region, 1);  // Broad line work, such as an eye, takes no paint.
  const Size roomiest = roomiest_cell_near(*cell, read_lit_cells(), tap_area(picture));
  return HintSpot{*cell, (Vec2{roomiest} + 0.5) * cell_units};
}

void ColoringHelpMap::point_at(int region) {
  try {
    if (const std::optional<HintSpot> spot = spot_inside(region)) show_hand_at(*spot);
  } catch (const std::exception& error) {
    dlog(game(), error.what());  // A lost hint is no reason to stop the painting.
  }
}

void ColoringHelpMap::show_hand_at(const HintSpot& spot) const {
  const Vec2 corner = Vec2{spot.cell} * cell_units;
  const double lowest = view().view_y_2 - hand_height;
  auto& hand = instance_create<Hnd>(game(), {corner.x, std::min(corner.y + hand_drop, lowest)});
  hand.reach = spot.fingertip - hand.position();
  if (spot.fingertip.y > lowest) hand.look.angle = 90;  // From the side, to stay in view.
}

void ColoringHelpMap::light_only(int region, double line_alpha) {
  for (const std::string& slot : puppet.slot_names()) {
    const std::optional<int> owner = region_of_slot(slot);
    // The other regions stay opaque, to hide what they cover.
    puppet.set_slot_color(slot, owner == region ? colors::white : colors::black, owner ? 1 : line_alpha);
  }
}

OccupancyGrid ColoringHelpMap::read_lit_cells() {
  Renderer& renderer = game().renderer;
  if (!help_sur) help_sur.emplace(Size{OccupancyGrid::side});
  const auto into_map = renderer.use_target(*help_sur);
  renderer.clear(colors::black, 0);
  self_draw(renderer);
  const Image image = renderer.read(*help_sur);

  OccupancyGrid grid;
  for (int row = 0; row < OccupancyGrid::side; ++row) {
    for (int column = 0; column < OccupancyGrid::side; ++column) {
      if (image.bytes[image.offset({column, row}) + 1] > lit_green) grid.set({column, row});
    }
  }
  return grid;
}

}  // namespace moss
