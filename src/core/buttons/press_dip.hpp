#pragma once

#include <cmath>

#include "runtime/world/instance.hpp"

namespace moss {

/// A button's press animation: down to 95 % and back in nine steps.
class PressDip {
 public:
  bool running() const { return btn_pos != 0; }

  void start(const Instance& button) {
    btn_pos = btn_delta_pos;
    btn_start_scale = button.look.scale.x;
  }

  /// One step. True when the dip has just ended.
  bool advance(Instance& button) {
    if (!running()) return false;
    btn_pos += btn_delta_pos;
    if (at_least(btn_pos, 1)) btn_pos = 0;
    const double btn_end_scale = 0.95 * btn_start_scale;
    button.set_scale(std::lerp(btn_end_scale, btn_start_scale, std::abs(2 * btn_pos - 1)));
    return !running();
  }

 private:
  static constexpr double btn_delta_pos = 0.1;

  double btn_pos = 0;
  double btn_start_scale = 0;
};

}  // namespace moss
