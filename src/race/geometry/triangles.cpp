/*
 * Cuts a polygon into triangles by clipping ears, corners that hold no other point, then turns the
 * triangles into a mesh or into collision shapes. The polygon is used up in the process.
 */
#include "race/geometry/triangles.hpp"

namespace moss {
namespace {

int sign_of_cross(Vec2 p, Vec2 q) {
  const double cross = p.x * q.y - q.x * p.y;
  return (cross > 0 ? 1 : 0) - (cross < 0 ? 1 : 0);
}

/// The edges of a proper triangle are outside it; all of a flat one's line is inside.
bool is_inside(Vec2 point, const Triangle& triangle) {
  const auto& [a, b, c] = triangle;
  const int side = sign_of_cross(a - point, b - point);
  return side == sign_of_cross(b - point, c - point) && side == sign_of_cross(c - point, a - point);
}

Triangle corner_at(const std::vector<Vec2>& polygon, std::size_t start) {
  return {polygon[start], polygon[(start + 1) % polygon.size()], polygon[(start + 2) % polygon.size()]};
}

bool is_ear(const std::vector<Vec2>& polygon, std::size_t start) {
  const Triangle corner = corner_at(polygon, start);
  // The points must run clockwise on a screen whose y points down: (0,0), (10,0), (10,10) gives a
  // cross of 100. A negative one marks a hollow corner; a straight corner passes.
  if (sign_of_cross(corner[1] - corner[0], corner[2] - corner[0]) < 0) return false;
  // Starts at 3 to skip the corner's own points.
  for (std::size_t other = 3; other < polygon.size(); ++other) {
    if (is_inside(polygon[(start + other) % polygon.size()], corner)) return false;
  }
  return true;
}

}  // namespace

void tr_point_to_tris(std::vector<Vec2>& polygon, std::vector<Triangle>& triangles) {
  std::size_t start = 0;
  std::size_t failures = 0;
  while (polygon.size() > 2) {
    start %= polygon.size();
    if (is_ear(polygon, start)) {
      triangles.push_back(corner_at(polygon, start));
      // Removes the ear's middle point, so a polygon of n points yields n - 2 triangles when it is
      // cut up completely.
      polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((start + 1) % polygon.size()));
      failures = 0;
    } else {
      // Ends the search when no ear turns up, as with a polygon wound the other way: four points
      // allow six failures. The points left over stay in the polygon, and the triangles found so
      // far are kept.
      if (++failures + 2 >= 2 * polygon.size()) return;
      ++start;
    }
  }
}

std::vector<Vertex> tr_tris_to_trislist_buffer(const MeshPiece& piece, std::span<const Triangle> triangles,
                                               double texture_width) {
  std::vector<Vertex> mesh;
  for (const Triangle& triangle : triangles) {
    for (const Vec2 corner : triangle) {
      const Vec2 at = piece.position + corner;
      // Texture coordinates come from the position, so the pattern runs on across neighbouring
      // triangles and pieces: at a width of 512, x = 1024 gives u = 2.
      mesh.push_back(Vertex::at(at, piece.blend, 1, at / texture_width));
    }
  }
  return mesh;
}

std::vector<Fixture> tr_tris_to_static_fixture(std::span<const Triangle> triangles, int collision_group) {
  std::vector<Fixture> fixtures;
  for (const auto& [a, b, c] : triangles) {
    fixtures.push_back({Polygon{{a, b, c}}, {.friction = 1, .collision_group = collision_group}});
  }
  return fixtures;
}

}  // namespace moss
