#include "race/car/rescue.hpp"

#include "runtime/time.hpp"

namespace moss {
namespace {

constexpr double longest_fall = 2500;
constexpr double least_progress = 50;
/// Longer than a snail holds the car back.
constexpr int longest_stall = seconds(4);

}  // namespace

Rescue::Help Rescue::watch(Vec2 car, bool grounded) {
  if (grounded) last_ground_ = car;
  if (car.y > last_ground_.y + longest_fall) {
    furthest_x_ = safe_place().x;
    stalled_steps_ = 0;
    return Help::put_back;
  }

  const bool has_advanced = car.x > furthest_x_ + least_progress;
  if (!has_advanced && ++stalled_steps_ < longest_stall) return Help::none;
  furthest_x_ = car.x;
  stalled_steps_ = 0;
  return has_advanced ? Help::none : Help::hop;
}

}  // namespace moss
