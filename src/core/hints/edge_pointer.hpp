#pragma once

#include "core/game.hpp"

namespace moss {

/// How far a hint bobs out just now: 0 to 50 units, about once a second.
inline double hint_bob(const Game& game) {
  return 50 * std::abs(std::cos(game.platform.clock.running_ms() / 350));
}

/// How far a point lies outside the view less a margin, from -1 (a margin or more to the left) to 1.
inline double overhang(double x, const Rect& view, double margin) {
  return std::clamp((x - std::clamp(x, view.left + margin, view.right - margin)) / margin, -1.0, 1.0);
}

/// One frame of a hint's turn toward an angle.
inline double turn_toward(double angle, double target) {
  return angle + 0.3 * turn_between(angle, target);
}

}  // namespace moss
