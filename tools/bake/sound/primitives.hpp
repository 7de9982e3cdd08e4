#pragma once

#include <optional>

#include "bake/sound/line.hpp"
#include "bake/sound/performance.hpp"

namespace moss::synth {

/// Plays a line that names a wave, noise or crackle; none for any other line.
std::optional<Clip> play_primitive(const Line& line, const Performance& performance);

}  // namespace moss::synth
