#pragma once

#include <algorithm>

#include "pet_home/house/drop_targets.hpp"

namespace moss {

/// Where a finger goes for a point of the room: at the edge of the view it scrolls the house while it holds
/// the pet.
inline Vec2 nearest_in_view(const Rect& view, Vec2 point) {
  const Rect inside = view.grown(-20);
  return {std::clamp(point.x, inside.left, inside.right), std::clamp(point.y, inside.top, inside.bottom)};
}

/// Where a finger lets go of the pet to put it on the furniture. Only in the house.
inline Vec2 drop_point(const World& world, Furniture furniture) {
  constexpr double hand_height = 380;
  return {find_drop_target(world, furniture)->x, hand_height};
}

}  // namespace moss
