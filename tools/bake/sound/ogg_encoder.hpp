#pragma once

#include <string>

#include "bake/sound/signal.hpp"

namespace moss::synth {

/// The bytes of a mono Ogg Vorbis file; the same for the same samples.
std::string encode_ogg(const Samples& samples);

}  // namespace moss::synth
