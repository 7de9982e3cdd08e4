#pragma once

#include <limits>

#include "runtime/math/geometry.hpp"
#include "runtime/math/random.hpp"

namespace moss {

/// The random choices of a trial, apart from the game's own.
class Dice : public Random {
 public:
  using Random::Random;

  bool one_in(int chances) { return integer(1, chances) == 1; }
  /// From 0 up to, but not including, `limit`; 0 when that is 0.
  std::size_t below(std::size_t limit) { return limit == 0 ? 0 : integer(0, static_cast<int>(limit) - 1); }
  Vec2 point_in(const Rect& area) { return {real(area.left, area.right), real(area.top, area.bottom)}; }

  /// A number that no sum should be trusted with.
  double absurd_number() {
    using Limits = std::numeric_limits<double>;
    return choose<double>({-1, -0.5, 0.5, 1e-300, 99'999, 2'147'483'647, -2'147'483'649, 1e18, Limits::max(),
                           Limits::lowest(), Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()});
  }
};

}  // namespace moss
