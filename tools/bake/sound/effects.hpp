#pragma once

#include "bake/sound/line.hpp"
#include "bake/sound/performance.hpp"

namespace moss::synth {

/// Applies the line's lowpass, highpass, bandpass and tremolo.
void apply_colour(Clip& clip, const Line& line, const Performance& performance);

/// Applies the line's env, echo and reverb.
void apply_space(Clip& clip, const Line& line);

}  // namespace moss::synth
