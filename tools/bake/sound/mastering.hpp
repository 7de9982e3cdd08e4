#pragma once

#include <optional>

#include "bake/sound/signal.hpp"

namespace moss::synth {

struct Mastering {
  double level = -18;                  ///< The integrated loudness, in LUFS.
  std::optional<double> seconds;       ///< An exact length; otherwise the sound ends when it has died away.
  std::optional<double> loop_seconds;  ///< What rings on past this length wraps round to the start.
};

/// Turns a mix into a finished sound: no DC, clean ends or a clean seam, the level, and a safe peak.
Samples master(Samples mix, const Mastering& mastering);

}  // namespace moss::synth
