#pragma once

#include <cmath>

#include "platform/clock.hpp"
#include "platform/value.hpp"

namespace moss {

/// Steps a second. Every timer of the game counts steps.
inline constexpr int room_speed = steps_per_second;

/// So many seconds, in whole steps.
constexpr int seconds(int count) {
  return count * room_speed;
}
inline int seconds(double count) {
  return to_int(std::round(count * room_speed));
}

}  // namespace moss
