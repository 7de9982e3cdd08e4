#pragma once

#include <span>
#include <vector>

#include "runtime/math/geometry.hpp"

namespace moss {

struct PathPoint {
  Vec2 at{0, 0};
  double speed = 1;  ///< The share of the path speed here; it changes linearly between points.
};

/// An open curve, sampled by the fraction of its length.
class Path {
 public:
  enum class Kind {
    straight,
    smooth,  ///< Starts at the first point, ends at the last and bends toward those between.
  };

  Path(std::span<const PathPoint> points, Kind kind);

  double length() const;
  /// `fraction` is clamped to 0..1.
  PathPoint sample(double fraction) const;
  /// The line that is really followed.
  std::span<const PathPoint> outline() const;
};

}  // namespace moss
