#pragma once

#include "core/game_object.hpp"

// To be called for a while from wherever something is being looked into.

namespace moss {

/// Names every instance that shows a pixel under the mouse, nearest first, in a message box. Does nothing
/// outside the developers' build.
void get_instances_under_mouse(const Game& game);

/// Tints the instance's bounding box.
void draw_mask(Renderer& renderer, const Instance& instance, Color color = colors::green);

}  // namespace moss
