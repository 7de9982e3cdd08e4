#pragma once

#include <array>
#include <span>
#include <vector>

#include "runtime/graphics/vertex.hpp"
#include "runtime/physics/fixture.hpp"

namespace moss {

using Triangle = std::array<Vec2, 3>;

/// Cuts the ears off a polygon that runs clockwise on screen, and appends them to `triangles`. Two points are
/// left when it succeeds, more when no further ear can be found.
void tr_point_to_tris(std::vector<Vec2>& polygon, std::vector<Triangle>& triangles);

/// What a mesh takes from the piece that it is built for.
struct MeshPiece {
  Vec2 position{0, 0};
  Color blend;
};

/// A triangle list in room coordinates. Its texture repeats every `texture_width` units from the room's
/// origin, so that neighbours join without a seam.
std::vector<Vertex> tr_tris_to_trislist_buffer(const MeshPiece& piece, std::span<const Triangle> triangles,
                                               double texture_width);

/// One fixture for each triangle, for the piece to bind.
std::vector<Fixture> tr_tris_to_static_fixture(std::span<const Triangle> triangles, int collision_group);

// The same two for arrays, which a span takes as well as it takes lists.
inline constexpr auto& tr_tris_to_trisarr_buffer = tr_tris_to_trislist_buffer;
inline constexpr auto& tr_trisarr_to_static_fixture = tr_tris_to_static_fixture;

}  // namespace moss
