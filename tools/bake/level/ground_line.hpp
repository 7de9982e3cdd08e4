#pragma once

#include <vector>

#include "race/level/level_data.hpp"

namespace moss {

/// A piece of a line that starts and ends level.
struct Stretch {
  double length = 0;
  double rise = 0;  ///< How much higher it ends.
  double hump = 0;  ///< How much higher its middle is than without this.
};

/// A smooth line to drive on, from left to right. It goes on level beyond both ends.
class GroundLine {
 public:
  /// The ground on which the car's wheels stand at the start.
  static constexpr Vec2 start_of_course{car_start.x, car_start.y + 1};

  explicit GroundLine(Vec2 start = start_of_course) : points_{start} {}

  /// Throws BakeError for a climb that the car could not take.
  void add(const Stretch& stretch);

  /// With so much level ground before and after it.
  GroundLine extended(double before, double after) const;

  const std::vector<Vec2>& points() const { return points_; }
  Vec2 end() const { return points_.back(); }
  bool spans(double x) const { return x >= points_.front().x && x <= end().x; }
  Vec2 at(double x) const;
  /// Degrees, positive uphill.
  double slope_at(double x) const;

 private:
  std::vector<Vec2> points_;
};

}  // namespace moss
