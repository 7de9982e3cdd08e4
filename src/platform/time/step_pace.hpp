#pragma once

#include <chrono>

#include "platform/clock.hpp"

namespace moss {

using StepTime = std::chrono::steady_clock::time_point;

inline constexpr auto step_length = std::chrono::nanoseconds(std::chrono::seconds(1)) / steps_per_second;

/// When the next step is due, given when the one that has just ended was. A short delay is made up for; a
/// long one is let go, so that the game never races after a stall.
constexpr StepTime next_step_due(StepTime last_due, StepTime now) {
  constexpr auto longest_delay = 2 * step_length;
  const StepTime on_time = last_due + step_length;
  return now - on_time > longest_delay ? now : on_time;
}

}  // namespace moss
