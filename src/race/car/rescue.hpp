#pragma once

#include "race/level/level_data.hpp"

namespace moss {

/// Watches a driving car, so that no level and no loose box can leave a child waiting for ever.
class Rescue {
 public:
  enum class Help {
    none,
    hop,       ///< It has come no further for a while.
    put_back,  ///< It is falling out of the world.
  };

  explicit Rescue(Vec2 start = car_start) : last_ground_(start), furthest_x_(start.x) {}

  /// Once a step.
  Help watch(Vec2 car, bool grounded);
  /// Above and a run-up before where it last touched the ground.
  Vec2 safe_place() const { return last_ground_ - Vec2{300, 200}; }

 private:
  Vec2 last_ground_;
  double furthest_x_;
  int stalled_steps_ = 0;
};

}  // namespace moss
