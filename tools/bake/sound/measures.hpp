#pragma once

#include "bake/sound/signal.hpp"

namespace moss::synth {

/// The integrated loudness of a sound, in LUFS, as broadcasters measure it: weighted as the ear hears, over
/// blocks of 0.4 s, leaving out silence and the quiet stretches 10 LU under the rest. A sound shorter than a
/// block counts as one block, with silence after it. Of silence, -70.
double integrated_loudness(const Samples& samples);

/// The highest sample, in dBFS.
double peak_decibels(const Samples& samples);

/// The part of the sound's energy that lies above a frequency, from 0 to 1.
double share_above(const Samples& samples, double frequency);

}  // namespace moss::synth
