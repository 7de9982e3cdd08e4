#pragma once

#include <filesystem>
#include <string>

#include "bake/sound/signal.hpp"

// Level figures for reviewing sounds; docs/sound.md tells how to ask for them.

namespace moss {

struct SoundFigures {
  double seconds = 0;
  double lufs = 0;       ///< Integrated loudness.
  double peak = 0;       ///< dBFS.
  double above_300 = 0;  ///< The part of the energy above 300 Hz, from 0 to 1.
  double above_8k = 0;   ///< And above 8 kHz.
};

/// A mono or stereo Ogg Vorbis file at 44.1 kHz, as one channel from -1 to 1. Throws when it cannot be read.
synth::Samples read_sound(const std::filesystem::path& file);

SoundFigures measure_sound(const synth::Samples& samples);

/// One line of the table that `table_heading` begins.
std::string table_row(const std::string& name, const SoundFigures& figures);
std::string table_heading();

/// The parts of a sound's energy above 1, 2, 4, 8 and 12 kHz, to compare its colour with another's.
std::string treble_row(const std::string& name, const synth::Samples& samples);
std::string treble_heading();

}  // namespace moss
