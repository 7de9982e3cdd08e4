/*
 * Composes a sample level in code: a descending row of islands, with trees and bushes on some and
 * one more island floating above the eleventh. A ground can itself be a parent, so bushes and the
 * floating island are added to their island, while the trees belong to the level.
 */
#include "race/geometry/built_in_level.hpp"

#include <glm/common.hpp>

#include "race/geometry/strips.hpp"

namespace moss {
namespace {

constexpr StripTexture edge_texture{.size = {256, 80}};

void add_decor(LevelData& parent, const std::string& name, Vec2 at) {
  SpriteRecord& sprite = parent.sprites.emplace_back(decor_record("race/decor/meadow_" + name + ".png"));
  place_record(sprite, parent, at);
  sprite.depth = 30;
  sprite.type = "sprite";
  sprite.tag = name;
}

/// A slab with grass all round, whose top is 80 above its position.
GroundRecord& add_island(LevelData& parent, Vec2 at, double half_width) {
  GroundRecord& island = parent.grounds.emplace_back();
  place_record(island, parent, at);
  island.depth = 10;
  island.type = "ground";
  island.tag = "island";
  island.spr_tex_name = "spr_ground_meadow";
  // The bottom is 120 shorter at each end, so half_width must exceed 120 or the lower corners
  // would cross over. At 680 the top is 1360 wide and the bottom 1120.
  island.points = {{-half_width, -80}, {half_width, -80}, {half_width - 120, 200}, {120 - half_width, 200}};
  island.phy_act = island.phy_triangles = true;
  island.roads.push_back({.spr_tex_name = "spr_edge_meadow",
                          .points = island.points,
                          .closed = true,
                          .in_list_points = {0, 1, 2, 3}});

  // Called for the corners it leaves in detail_points; the strip it returns is not needed. Those
  // corners are then rounded to hundredths.
  set_road_buff(island, 0, edge_texture);
  for (Vec2& corner : island.roads.front().detail_points) corner = glm::round(corner * 100.0) / 100.0;
  return island;
}

void plant_bushes(GroundRecord& island, int count) {
  // Eight bushes run from -560 to 560, centred on the island; two stand at -560 and -400, near its
  // left end.
  for (int i = 0; i < count; ++i) add_decor(island, "bush", {160.0 * i - 560, -150});
}

}  // namespace

LevelData my_first_map_to_load() {
  constexpr int island_count = 13;
  LevelData level;
  // Islands 1360 wide at a spacing of 1500 leave gaps of 140, and each lies 60 lower than the
  // last.
  for (int i = 0; i < island_count; ++i) add_island(level, {car_start.x + 1500.0 * i, 370 + 60.0 * i}, 680);
  // Trees go on islands 0, 3, 6, 9 and 12, so the row needs at least 13 islands.
  for (int i = 0; i < 5; ++i) add_decor(level, "tree", level.grounds[3 * i].world_pos - Vec2{0, 330});

  plant_bushes(level.grounds[1], 8);
  plant_bushes(level.grounds[4], 8);
  plant_bushes(level.grounds[7], 8);
  plant_bushes(level.grounds[10], 2);
  add_island(level.grounds[10], {0, -700}, 680);
  return level;
}

}  // namespace moss
