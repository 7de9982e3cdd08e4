#include "bake/level/scenery.hpp"

#include "runtime/math/random.hpp"

namespace moss {
namespace {

/// A picture goes on so far below its foot.
constexpr double root_depth = 10;
/// An upright picture looks for other ground rather than sink further than this at one side.
constexpr double deepest_sinking = 45;
constexpr double search_stride = 100;

bool is_near_object(const LevelData& level, double x, double width) {
  constexpr double clearance = 260;
  return std::ranges::any_of(level.objects, [&](const ObjectRecord& object) {
    const bool is_harmless = object.obj_index == "obj_sp_ticket" || object.obj_index == obj_sp_ufo;
    return !is_harmless && std::abs(object.world_pos.x - x) < width / 2 + clearance;
  });
}

bool is_behind_finish(const LevelData& level, double x, double width) {
  constexpr double gate_width = 520;
  return std::ranges::any_of(level.objects, [&](const ObjectRecord& object) {
    return object.obj_index == "obj_sp_finish" && std::abs(object.world_pos.x - x) < (width + gate_width) / 2;
  });
}

bool is_under_road(const LevelData& level, double x) {
  return std::ranges::any_of(level.objects, [&](const ObjectRecord& object) {
    const double along = x - object.world_pos.x;
    return object.obj_index == obj_sp_road && along >= 0 && along <= object.detail_points.back().x;
  });
}

/// Where the centre of a picture goes, or none when it does not fit at this x.
std::optional<Vec2> find_place(const LevelData& level, SceneryRow::Place place, const GroundLine& ground,
                               double x, Vec2 size) {
  // A hanging picture keeps to the top of the view for as long as its own place is lower.
  if (place == SceneryRow::Place::sky) return ground.at(x);

  const double lift = size.y / 2 - root_depth;
  if (place == SceneryRow::Place::front) {
    if (is_near_object(level, x, size.x) || is_under_road(level, x)) return std::nullopt;
    return ground.at(x) + polar(lift, 90 + ground.slope_at(x));
  }

  const double reach = size.x * 0.4;
  const auto [highest, lowest] =
      std::minmax({ground.at(x - reach).y, ground.at(x).y, ground.at(x + reach).y});
  if (lowest - highest > deepest_sinking || is_behind_finish(level, x, size.x)) return std::nullopt;
  return Vec2{x, lowest - lift};
}

double depth_of(SceneryRow::Place place) {
  if (place == SceneryRow::Place::sky) return level_depth::sky;
  return place == SceneryRow::Place::back ? level_depth::back_row : level_depth::front_row;
}

}  // namespace

void add_scenery(LevelData& level, const SceneryRow& row, const GroundLine& ground, const LevelArt& art) {
  Random random(level.sprites.size());
  std::size_t turn = 0;
  double x = ground.points().front().x + row.spacing / 2;
  while (x < ground.end().x) {
    SpriteRecord picture = decor_record(art.decor_path(row.pictures[turn % row.pictures.size()]));
    picture.scale = row.place == SceneryRow::Place::front ? random.real(0.8, 1) : random.real(1.05, 1.35);
    const std::optional<Vec2> place =
        find_place(level, row.place, ground, x, art.size_of(picture.path) * picture.scale);
    if (!place) {
      x += search_stride;
      continue;
    }

    place_record(picture, level, *place);
    picture.depth = depth_of(row.place);
    picture.view_y_adder = row.place == SceneryRow::Place::sky;
    if (row.place == SceneryRow::Place::front) picture.angle = ground.slope_at(x);
    level.sprites.push_back(std::move(picture));
    ++turn;
    x += row.spacing * random.real(0.7, 1.3);
  }
}

}  // namespace moss
