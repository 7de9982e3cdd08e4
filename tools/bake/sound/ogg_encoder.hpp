#pragma once

#include <string>

#include "bake/sound/signal.hpp"

namespace moss::synth {

/// No decoded sample may pass this, in dBFS.
constexpr double decoded_ceiling_decibels = -3.3;

/// The bytes of a mono Ogg Vorbis file; the same for the same samples. Where encoding lifts a peak past the
/// ceiling, the sound is encoded again a little softer.
std::string encode_ogg(const Samples& samples);

}  // namespace moss::synth
