/*
 * Turns a ground line into ground pieces or a road, with strips of vertices along it. Records hold
 * points relative to their own position, while vertices go into the level's shared buffer and the
 * record keeps the slice that `append` returns.
 */
#include "bake/level/terrain.hpp"

#include <glm/common.hpp>

#include "race/geometry/strips.hpp"
#include "race/geometry/triangles.hpp"

namespace moss {
namespace {

constexpr double piece_width = 1500;
/// Below the lowest ground: more than the tallest view shows.
constexpr double earth_depth = 1500;
constexpr double under_strip_drop = 60;

std::vector<Vertex> strip_along(const std::vector<Vec2>& points, Vec2 texture_size, double drop = 0) {
  GroundRecord piece;
  piece.local_pos = {0, drop};
  piece.roads.push_back({.points = points});
  return set_road_buff(piece, 0, {texture_size});
}

/// Places a record at the first of the points, and gives them relative to it.
std::vector<Vec2> place_along(PieceRecord& record, const LevelData& level, std::span<const Vec2> points) {
  // The position is rounded to whole units and the points are then taken relative to `world_pos`,
  // so they carry the remaining fraction. `points` must not be empty.
  place_record(record, level, glm::round(points.front()));
  std::vector<Vec2> relative;
  for (const Vec2 point : points) relative.push_back(point - record.world_pos);
  return relative;
}

void add_piece(LevelFile& level, std::span<const Vec2> top, double bottom, std::span<const Vertex> edge,
               const LevelArt& art) {
  GroundRecord& piece = level.data.grounds.emplace_back();
  piece.depth = level_depth::ground;
  piece.spr_tex_name = art.ground_texture();
  piece.phy_act = piece.phy_roads = true;
  piece.points = place_along(piece, level.data, top);
  // The edge takes its points before the two bottom corners join them, so it follows only the top.
  // The corners then go right before left, to carry the outline on round the piece.
  piece.roads.push_back({art.edge_texture(), level.vertices.append(edge), piece.points});
  piece.points.push_back(Vec2{top.back().x, bottom} - piece.world_pos);
  piece.points.push_back(Vec2{top.front().x, bottom} - piece.world_pos);

  // Triangulation gets a copy, so `piece.points` stays whole for the level file.
  std::vector<Vec2> uncut = piece.points;
  std::vector<Triangle> triangles;
  tr_point_to_tris(uncut, triangles);
  const double texture_width = art.texture_size(piece.spr_tex_name).x;
  piece.vertex =
      level.vertices.append(tr_tris_to_trislist_buffer({piece.world_pos}, triangles, texture_width));
}

}  // namespace

void add_ground(LevelFile& level, const GroundLine& line, const LevelArt& art) {
  const std::span<const Vec2> points = line.points();
  // As y grows downwards, the largest y is the lowest ground. All pieces share this bottom.
  const double bottom = std::ranges::max(points, {}, [](Vec2 point) { return point.y; }).y + earth_depth;
  // One strip for the whole edge, so that its texture runs on from piece to piece.
  const std::vector<Vertex> edge = strip_along(line.points(), art.texture_size(art.edge_texture()));

  std::size_t first = 0;
  for (std::size_t last = 1; last < points.size(); ++last) {
    // A piece ends at the first point at least 1500 along: after 3 level links of 500, or 19 links
    // of 80. The line's last point ends a piece however short it is.
    if (points[last].x - points[first].x < piece_width && last + 1 < points.size()) continue;
    const std::size_t links = last - first;
    // Every link owns `vertices_per_road_segment` vertices of the strip, so a piece over points 10
    // to 13 takes the vertices of 3 links, starting at link 10.
    add_piece(level, points.subspan(first, links + 1), bottom,
              std::span(edge).subspan(first * vertices_per_road_segment, links * vertices_per_road_segment),
              art);
    // Neighbours share the point at the cut, which leaves no gap between them.
    first = last;
  }
}

void add_road(LevelFile& level, const GroundLine& line, const LevelArt& art, const std::string& texture,
              const std::string& under_texture) {
  ObjectRecord& road = level.data.objects.emplace_back();
  road.obj_index = obj_sp_road;
  road.depth = level_depth::road;
  road.detail_points = place_along(road, level.data, line.points());
  road.road_tex_name = texture;
  road.road_tex_t_name = under_texture;

  const auto add_strip = [&](const std::string& name, double drop) {
    road.vertexes.push_back(level.vertices.append(strip_along(line.points(), art.texture_size(name), drop)));
  };
  // The upper strip must come first; `write_level` takes a second entry as the sign of an under
  // texture.
  add_strip(texture, 0);
  if (!under_texture.empty()) add_strip(under_texture, under_strip_drop);
}

}  // namespace moss
