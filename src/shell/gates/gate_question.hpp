#pragma once

#include <array>
#include <string>

#include "runtime/math/random.hpp"

namespace moss {

/// The sum that the parental gate asks for.
struct GateQuestion {
  static constexpr int largest_number = 10;

  int a = 0;
  int b = 0;
  std::array<int, 4> answers{};  ///< All different, and one of them right.

  int right_answer() const { return a + b; }
};

GateQuestion draw_gate_question(Random& random);
std::string task_text(const GateQuestion& question);

}  // namespace moss
