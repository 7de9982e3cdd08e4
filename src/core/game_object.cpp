/*
 * Scans the visible instances for the smallest, and so frontmost, depth and steps past it.
 */
#include "core/game_object.hpp"

#include <limits>

namespace moss {

double get_min_depth(const Game& game) {
  double smallest = std::numeric_limits<double>::infinity();
  for (const Instance& instance : game.world.all()) {
    if (instance.visible) smallest = std::min(smallest, instance.depth);
  }
  return smallest;
}

double depth_in_front(const Game& game, double by) {
  const double front = get_min_depth(game);
  // With nothing visible the count starts from 0, so a `by` of 1 gives -1.
  return (std::isfinite(front) ? front : 0) - by;
}

}  // namespace moss
