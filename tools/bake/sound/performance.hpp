#pragma once

#include "bake/sound/signal.hpp"

namespace moss::synth {

/// What the lines around a layer ask of it.
struct Performance {
  Dice& dice;
  double pitch = 1;    ///< Multiplies every frequency.
  double stretch = 1;  ///< Multiplies every time.
  double step_seconds = 0.12;
  int steps_per_bar = 8;
  double swing = 0;  ///< The part of a step by which every second step is late.
};

}  // namespace moss::synth
