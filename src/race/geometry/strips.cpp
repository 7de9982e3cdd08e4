/*
 * Turns lines into ground that can be drawn and driven on. For a road of points, corners_along
 * widens the line into pairs of corners, and set_road_buff joins these into a textured strip. For
 * a curved path, vertex_refresh_path_game samples it into columns and collects a collision chain
 * on the way.
 */
#include "race/geometry/strips.hpp"

#include "race/level/collision_groups.hpp"

namespace moss {
namespace {

// A closed road has one more segment, from its last point back to its first. An open road must
// have a point, or the unsigned subtraction wraps round.
std::size_t segment_count(const RoadRecord& road) {
  return road.closed ? road.points.size() : road.points.size() - 1;
}

/// Pairs of a left and a right corner: at the start, and at the end of each segment.
std::vector<Vec2> corners_along(const RoadRecord& road, double width) {
  const std::vector<Vec2>& points = road.points;
  std::vector<Vec2> corners;
  const auto add_pair = [&](Vec2 centre, double left) {
    corners.push_back(centre + polar(width / 2, left));
    corners.push_back(centre - polar(width / 2, left));
  };
  // On a closed road the first pair is square to the closing segment, the same as the last pair,
  // so the ends meet. An open road starts with an upright pair, whatever its direction.
  add_pair(points.front(), road.closed ? point_direction(points.front(), points.back()) - 90 : 90);
  for (std::size_t i = 0; i < segment_count(road); ++i) {
    const Vec2 end = points[(i + 1) % points.size()];
    add_pair(end, point_direction(points[i], end) + 90);
  }
  return corners;
}

constexpr double column_width = 64;
constexpr int columns_per_texture = 8;

/// The texture runs forward, back again and one column past its left edge: 0 ... 8 ... 0, -1, 0 ...
int texture_column(std::size_t column) {
  constexpr int sweep = columns_per_texture + 1;
  // Column 0 gives 8 - |1 - 9| = 0, column 8 gives 8, column 9 gives 7 and column 17 gives -1. The
  // cast comes before the subtraction, which would wrap round in an unsigned type.
  return columns_per_texture - std::abs(static_cast<int>((column + 1) % (2 * std::size_t{sweep})) - sweep);
}

Color shade_of_slope(Vec2 from, Vec2 to) {
  const double direction = point_direction(from, to);
  // Directions between 270 and 360 lead down to the right. A slope at 315 gets 1 - 45 / 100 =
  // 0.55, a grey of 140; flat and rising ground stays white.
  const double shade = direction > 270 ? 1 - (360 - direction) / 100 : 1;
  const int grey = static_cast<int>(std::lround(255 * shade));
  return Color::rgb(grey, grey, grey);
}

}  // namespace

std::vector<Vertex> set_road_buff(GroundRecord& piece, std::size_t road, const StripTexture& texture) {
  RoadRecord& record = piece.roads.at(road);
  if (record.points.size() < 2) return {};
  std::vector<Vec2>& corners = record.detail_points;
  // A closed road is always worked out anew. An open one keeps its stored corners if there are two
  // for each point; new corners are written to the record, since this is a reference to it.
  if (record.closed || corners.size() < 2 * record.points.size())
    corners = corners_along(record, texture.size.y);

  std::vector<Vertex> strip;
  const auto add_pair = [&](std::size_t first, double u) {
    const Vec2 origin = piece.origin_pos + piece.local_pos;
    strip.push_back(Vertex::at(origin + corners[first], piece.blend, 1, {u, texture.uv.top}));
    strip.push_back(Vertex::at(origin + corners[first + 1], piece.blend, 1, {u, texture.uv.bottom}));
  };
  const auto middle = [&](std::size_t first) { return (corners[first] + corners[first + 1]) / 2.0; };

  double u = texture.uv.left;
  // Each segment adds both its pairs, so a joint's pair occurs twice with the same u. The flat
  // triangles between the copies are invisible.
  for (std::size_t first = 0; first < 2 * segment_count(record); first += 2) {
    add_pair(first, u);
    // Texture advances with the length of the centre line: with uv.right at 1 and a width of 256,
    // a segment of 64 adds 0.25.
    u += texture.uv.right * point_distance(middle(first), middle(first + 2)) / texture.size.x;
    add_pair(first + 2, u);
  }
  return strip;
}

// The points go in as they stand, without the piece's position that set_road_buff adds to its
// vertices.
std::vector<Fixture> tr_roads_to_static_fixture(std::span<const RoadRecord> roads, int collision_group) {
  std::vector<Fixture> fixtures;
  for (const RoadRecord& road : roads) {
    fixtures.push_back({Chain{road.points, road.closed}, {.collision_group = collision_group}});
  }
  return fixtures;
}

void vertex_refresh_path_game(PathGround& ground, bool shading, bool make_physics, double physics_y_offset) {
  const Path& path = ground.path_road;
  const Rect& uv = ground.ground_sprite.uv;
  // At least 1, since the loop divides by it.
  const double length = std::max(path.length(), 1.0);
  ground.vertex.clear();
  Chain chain;

  Vec2 previous{0, 0};
  double column_x = path.sample(0).at.x;
  for (int travelled = 0; travelled / length <= 1.01; ++travelled) {
    const Vec2 point = path.sample(travelled / length).at;
    // Walks the path in steps of one unit and adds a column when the next multiple of 64 from the
    // start is reached. Stretches that lead back to the left add none.
    if (point.x < column_x) continue;

    const Vec2 top{column_x, point.y};
    const Color shade = shading && travelled > 0 ? shade_of_slope(previous, top) : colors::white;
    const double u = uv.left + texture_column(chain.points.size()) * uv.width() / columns_per_texture;
    ground.vertex.push_back(Vertex::at(top, shade, 1, {u, uv.top}));
    ground.vertex.push_back(
        Vertex::at({top.x, top.y + ground.ground_sprite.size.y}, shade, 1, {u, uv.bottom}));
    // The chain takes the sampled point, while the drawn column is set exactly on its grid. Its
    // size also serves as the column number above, so it is filled even without make_physics.
    chain.points.emplace_back(point.x, point.y + physics_y_offset);
    previous = top;
    column_x += column_width;
  }
  if (make_physics)
    ground.binded = Fixture{std::move(chain), {.friction = 3.1, .collision_group = track_group}};
}

}  // namespace moss
