#pragma once

#include <string_view>
#include <vector>

#include "bake/sound/signal.hpp"

namespace moss::synth {

/// One sine of a note.
struct Overtone {
  double ratio = 1;  ///< To the note's frequency.
  double gain = 1;
  double fading = 1;  ///< How many times faster than the instrument's ring it dies away.
};

struct Instrument {
  std::string_view name;
  std::vector<Overtone> overtones;
  double attack = 0.003;  ///< Seconds.
  double ring = 0;        ///< Seconds in which the A above middle C falls by 40 dB; 0 for a steady tone.
  double release = 0;     ///< Seconds of fading once the note is let go; 0 lets it ring out.
  double vibrato = 0;     ///< Semitones.
  double bend = 0;        ///< Semitones from which the note slides into tune.
  double breath = 0;      ///< The gain of the noise around the note.
  double tick = 0;        ///< The gain of the hammer's or mallet's tick as it strikes.
  double usual_frequency = 523.25;  ///< What "x" plays.
  double treble = tone_ceiling;  ///< Hz, to which its overtones reach: higher for metal than for a held tone.
};

struct Note {
  double frequency = 0;
  double seconds = 0;
  double ring = 1;  ///< Multiplies the instrument's.
};

const std::vector<Instrument>& instruments();
Samples play_note(const Instrument& instrument, const Note& note, Dice& dice);

}  // namespace moss::synth
