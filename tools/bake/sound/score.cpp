/*
 * Turns a line of notes into a clip by first laying the notes on a grid of steps and then playing
 * each one with an instrument. The words are taken as they stand or, where "over" divides them, as
 * a pattern that repeats for each chord after it. The grid knows step numbers only; seconds,
 * swing, pitch and chance come in later, in play_score. Bad notation throws, while a line whose
 * name is no instrument's gives nothing.
 */
#include "bake/sound/score.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

#include <fmt/format.h>

#include "bake/sound/instruments.hpp"

namespace moss::synth {
namespace {

using Words = std::span<const std::string>;
using FrequencyOf = std::function<double(std::string_view)>;

struct ChordKind {
  std::string_view name;
  int third;
  int fifth;
  int seventh;  ///< The octave in a chord of three notes.
};

// Semitones above the root. What is left of a chord after its root's name picks the row, so a bare
// "C" matches the empty name.
constexpr std::array<ChordKind, 8> chord_kinds{{
    {"", 4, 7, 12},
    {"m", 3, 7, 12},
    {"7", 4, 7, 10},
    {"m7", 3, 7, 10},
    {"maj7", 4, 7, 11},
    {"6", 4, 7, 9},
    {"sus", 5, 7, 12},
    {"dim", 3, 6, 9},
}};

/// Gives the frequencies of the degrees of a chord such as "F#m7".
FrequencyOf chord_degrees(std::string_view chord, int octave) {
  constexpr int highest_root = 6;  // Roots from G up lie below the octave's C, so that no chord leaps far.
  const int name = take_note_name(chord);
  // F#, 6 semitones above C, stays there, while G goes from 7 to -5 and B from 11 to -1.
  const int root = name > highest_root ? name - 12 : name;
  const ChordKind& kind = choose_named(chord_kinds, chord);

  struct Degree {
    std::string_view name;
    int semitones;
  };
  // In an "m7" chord "3" is 3 semitones above the root, "10" is 15 above it and "-5" is 5 below
  // it.
  const std::array<Degree, 8> degrees{{{"-5", kind.fifth - 12},
                                       {"1", 0},
                                       {"3", kind.third},
                                       {"5", kind.fifth},
                                       {"7", kind.seventh},
                                       {"8", 12},
                                       {"10", kind.third + 12},
                                       {"12", kind.fifth + 12}}};
  // Captures copies, because the function returned outlives these locals.
  return [=](std::string_view degree) {
    return note_frequency(root + choose_named(degrees, degree).semitones, octave);
  };
}

/// Notes on a grid of equal steps.
class Score {
 public:
  struct Strike {
    std::vector<double> frequencies;
    int step = 0;
    int held_steps = 1;
    double gain = 1;
  };

  explicit Score(int steps_per_bar) : steps_per_bar_(steps_per_bar) {}

  // May be called again and again: the step count runs on, so one chord's pattern starts where the
  // last one stopped. A bar line takes up no step, and "." is a rest that takes one.
  void add(Words words, const FrequencyOf& frequency_of) {
    for (const std::string& word : words) {
      if (word == "|") {
        check_bar_line();
        continue;
      }
      if (word == "-") {
        hold();
      } else if (word != ".") {
        strike(word, frequency_of);
      }
      ++steps_;
    }
  }

  int steps() const { return steps_; }
  const std::vector<Strike>& strikes() const { return strikes_; }

 private:
  // With 8 steps to a bar, a bar line after 12 steps is reported as 4 steps into bar 2.
  void check_bar_line() const {
    if (steps_ % steps_per_bar_ == 0) return;
    throw Mistake(fmt::format("a bar line comes {} steps into bar {}, which has {}", steps_ % steps_per_bar_,
                              steps_ / steps_per_bar_ + 1, steps_per_bar_));
  }

  void hold() {
    // The last strike must end exactly at this step. In "440 . -" it ends at step 1 but the hold
    // comes at step 2, so it is refused. A hold may cross a bar line, or carry the last note of
    // one chord's pattern into the next.
    if (strikes_.empty() || strikes_.back().step + strikes_.back().held_steps != steps_) {
      throw Mistake("\"-\" holds a note, but none comes before it");
    }
    ++strikes_.back().held_steps;
  }

  void strike(std::string_view word, const FrequencyOf& frequency_of) {
    Strike& added = strikes_.emplace_back(Strike{.step = steps_});
    // The mark comes off before the split, so it sets the gain of every note joined by "+".
    if (word.ends_with('!') || word.ends_with('?')) {
      added.gain = word.ends_with('!') ? 1.35 : 0.55;
      word.remove_suffix(1);
    }
    for (const std::string_view note : split(word, '+')) added.frequencies.push_back(frequency_of(note));
  }

  int steps_per_bar_;
  int steps_ = 0;
  std::vector<Strike> strikes_;
};

Score read_score(const Line& line, const Instrument& instrument, int steps_per_bar) {
  const Words words = line.words("notes");
  const auto over = std::find(words.begin(), words.end(), "over");
  Score score(steps_per_bar);
  if (over == words.end()) {
    score.add(words, [&](std::string_view note) {
      return note == "x" ? instrument.usual_frequency : parse_number(note, {20, highest_frequency});
    });
  } else {
    const int octave = static_cast<int>(line.number("octave", {1, 7}).value_or(4));
    for (const std::string& chord : Words(over + 1, words.end())) {
      // A "|" between the chords is skipped unchecked; those inside the pattern are checked each
      // time it is added.
      if (chord != "|") score.add(Words(words.begin(), over), chord_degrees(chord, octave));
    }
  }
  // This also ensures at least one step, and play_score divides by the number of steps.
  if (score.strikes().empty()) throw Mistake("there is no note to play");
  return score;
}

}  // namespace

std::optional<Clip> play_score(const Line& line, const Performance& performance) {
  constexpr double unevenness = 0.08;  // No player strikes twice alike.

  const Instrument* instrument = find_named(instruments(), line.name());
  if (!instrument) return std::nullopt;

  const Score score = read_score(line, *instrument, performance.steps_per_bar);
  // A "len" is shared out among the steps and wins over "step": 2 seconds over 8 steps make 0.25
  // each, before the stretch.
  const auto length = line.number("len", any_length);
  const double step =
      performance.stretch *
      (length ? *length / score.steps() : line.number("step", any_length).value_or(performance.step_seconds));
  const double ring = line.number("ring", {0.05, 5}).value_or(1);
  const double legato = line.number("legato", {0.05, 2}).value_or(0.9);
  const double strum = line.number("strum", any_fraction).value_or(0);
  // Only odd steps come late: with a swing of 0.2, step 3 sounds at 3.2 steps and step 4 stays in
  // place.
  const auto time_of = [&](int index) { return step * (index + (index % 2) * performance.swing); };

  Clip clip{.seconds = step * score.steps()};
  for (const Score::Strike& strike : score.strikes()) {
    double start = time_of(strike.step);
    // Measured between swung times, so at a swing of 0.2 a note of one step gets 1.2 steps from an
    // even step and 0.8 from an odd one, before legato.
    const double seconds = legato * (time_of(strike.step + strike.held_steps) - start);
    for (const double frequency : strike.frequencies) {
      const double gain = strike.gain * (1 + unevenness * performance.dice.roll());
      const Note note{frequency * performance.pitch, seconds, ring};
      mix_into(clip.samples, play_note(*instrument, note, performance.dice), start, gain);
      // Each further note of a strike starts later by the strum, in seconds, but lasts as long as
      // the first.
      start += strum;
    }
  }
  return clip;
}

}  // namespace moss::synth
