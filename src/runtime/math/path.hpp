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

  double length() const { return distances_.back(); }
  /// `fraction` is clamped to 0..1.
  PathPoint sample(double fraction) const;
  /// The line that is really followed.
  std::span<const PathPoint> outline() const { return outline_; }

 private:
  std::vector<PathPoint> outline_;
  std::vector<double> distances_;  ///< From the start to each point of the outline.
};

}  // namespace moss
