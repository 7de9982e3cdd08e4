#pragma once

#include <optional>

#include "bake/sound/line.hpp"
#include "bake/sound/performance.hpp"

namespace moss::synth {

/// Plays a "say" line in the pet's voice; none for any other line.
std::optional<Clip> play_speech(const Line& line, const Performance& performance);

}  // namespace moss::synth
