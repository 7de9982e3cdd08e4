#pragma once

#include <optional>

#include "race/car/race_car.hpp"

namespace moss {

/// Helps a driving car that is stuck or falling, so that no level can leave a child waiting for ever.
class Rescue {
 public:
  /// Once a step.
  void watch(RaceCar& car);

 private:
  void catch_fall(RaceCar& car);
  void free_from_stall(RaceCar& car);

  std::optional<Vec2> last_ground_;
  double stalled_at_ = 0;
  int stalled_steps_ = 0;
  int hops_in_vain_ = 0;
  bool is_rising_ = false;
};

}  // namespace moss
