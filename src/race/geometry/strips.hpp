#pragma once

#include <optional>
#include <span>
#include <vector>

#include "race/level/level_data.hpp"
#include "runtime/graphics/vertex.hpp"
#include "runtime/math/path.hpp"
#include "runtime/physics/fixture.hpp"

namespace moss {

/// What a strip must know of the sprite that it will show.
struct StripTexture {
  Vec2 size{1, 1};
  Rect uv{0, 0, 1, 1};  ///< The part of its texture that the sprite covers.
};

inline constexpr std::size_t vertices_per_road_segment = 4;

/// The triangle strip of one of a piece's roads, in room coordinates and centred on the road's points. It
/// takes its corners from the road's `detail_points` when the road is open and has them, and else fills them.
std::vector<Vertex> set_road_buff(GroundRecord& piece, std::size_t road, const StripTexture& texture);

/// One chain along each road, for the piece to bind.
std::vector<Fixture> tr_roads_to_static_fixture(std::span<const RoadRecord> roads, int collision_group);

/// A band of ground that hangs from a path.
struct PathGround {
  StripTexture ground_sprite;
  Path path_road;
  std::vector<Vertex> vertex;     ///< A triangle strip.
  std::optional<Fixture> binded;  ///< The chain along its top.
};

/// Builds the band's strip anew and, with `make_physics`, its chain. `shading` darkens the downward slopes.
void vertex_refresh_path_game(PathGround& ground, bool shading, bool make_physics = false,
                              double physics_y_offset = 0);

}  // namespace moss
