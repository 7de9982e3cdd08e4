#pragma once

#include "core/game.hpp"

namespace moss {

// The race has two views. View 0, the UI view, is the screen. View 1, the world view, follows the car and is
// drawn into a picture that the car shows in the UI view.

inline View& world_view(World& world) {
  return world.views()[1];
}

inline Rect& world_camera(World& world) {
  return world_view(world).camera;
}

inline bool is_drawing_world(const Game& game) {
  return game.screen.current_view() == 1;
}

/// Where a point of the world is seen in the UI view at cruising speed, when the world view is twice as
/// large.
inline Vec2 world_to_ui(World& world, Vec2 point) {
  return world.camera().top_left() + (point - world_camera(world).top_left()) / 2.0;
}

}  // namespace moss
