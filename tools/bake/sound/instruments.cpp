/*
 * Describes the instruments as data and plays a note on any of them by adding up sines. Each
 * overtone is a sine with its own pitch, strength and speed of dying away. Noise for the breath
 * joins the sines before the ends are faded, and the tick comes last, so that a soft attack does
 * not swallow it. All the noise is drawn from the caller's dice, so the order of these steps also
 * settles which rolls each one gets.
 */
#include "bake/sound/instruments.hpp"

#include <algorithm>
#include <cmath>

namespace moss::synth {
namespace {

constexpr double ring_exponent = 4.6;  // e to the minus this is -40 dB.
// A gain of about -74 dB, below which an overtone is no longer worked out.
constexpr double inaudible = 0.0002;

/// The fundamental's phase, in radians, at each sample.
std::vector<double> phases(const Instrument& instrument, double frequency, std::size_t count) {
  constexpr double bend_seconds = 0.02;
  constexpr double vibrato_rate = 5.3;
  constexpr double vibrato_onset_seconds = 0.4;

  std::vector<double> result(count);
  for (std::size_t i = 1; i < count; ++i) {
    const double time = to_seconds(i);
    double semitones = 0;
    // The bend shrinks to 1/e of itself every 0.02 s: the kick starts 16 semitones too high, and
    // is 5.9 too high after 0.02 s. A negative bend slides up from below.
    if (instrument.bend != 0) semitones += instrument.bend * std::exp(-time / bend_seconds);
    if (instrument.vibrato != 0) {
      // The vibrato grows in over the first 0.4 s, so a short note hardly has time to waver.
      semitones +=
          instrument.vibrato * ease(time / vibrato_onset_seconds) * std::sin(tau * vibrato_rate * time);
    }
    // Adds up small steps because the frequency changes on the way. Multiplying the current
    // frequency by the time would shift the whole past of the wave with every change.
    result[i] = result[i - 1] + tau * frequency * from_semitones(semitones) / sample_rate;
  }
  return result;
}

/// What a gain is multiplied by at each sample, to ring for so long.
double fall_per_sample(double ring_seconds) {
  // After ring_seconds the factors have multiplied to e to the minus 4.6, about 0.01. A ring of 0
  // gives 1, a tone that does not fall.
  return ring_seconds > 0 ? std::exp(-ring_exponent / (ring_seconds * sample_rate)) : 1;
}

void add_breath(Samples& samples, double gain, double frequency, double ring_seconds, Dice& dice) {
  // The noise is centred an octave above the note, so the snare's usual 1000 Hz hisses around 2000
  // Hz.
  Filter band(Filter::Pass::band, 2 * frequency, 1.5);
  const double fall = fall_per_sample(ring_seconds);
  for (float& sample : samples) {
    sample += gain * band(dice.roll());
    gain *= fall;
  }
}

/// The few milliseconds of bright noise with which a hard hammer meets metal or wood.
void add_tick(Samples& samples, double gain, Dice& dice) {
  constexpr double rising_seconds = 0.0003;
  constexpr double fading_seconds = 0.0015;
  Filter band(Filter::Pass::band, 9000, 0.9);
  // Six fading times, 9 ms, leave 0.0025 of the gain, so the rest is not worked out. A shorter
  // note cuts the tick off.
  const std::size_t length = std::min(samples.size(), to_samples(6 * fading_seconds));
  for (std::size_t i = 0; i < length; ++i) {
    const double time = to_seconds(i);
    samples[i] += gain * ease(time / rising_seconds) * std::exp(-time / fading_seconds) * band(dice.roll());
  }
}

}  // namespace

// Built at the first call and kept until the program ends, so references into it stay valid. An
// overtone reads {ratio, gain, fading}: the marimba's {4, 0.32, 4} sounds at four times the note's
// frequency with a gain of 0.32 and dies away four times as fast. Ratios that lie close together
// beat against each other. The named fields have to stand in the order in which Instrument
// declares them.
const std::vector<Instrument>& instruments() {
  // clang-format off
  static const std::vector<Instrument> all{
      {.name = "marimba", .overtones = {{1, 1, 1}, {2, 0.06, 2}, {4, 0.32, 4}, {9.9, 0.07, 11}}, .ring = 0.75,
       .tick = 0.12},
      {.name = "xylophone", .overtones = {{1, 1, 1}, {3, 0.4, 2.5}, {6.1, 0.14, 6}, {10.2, 0.04, 12}},
       .attack = 0.002, .ring = 0.45, .tick = 0.3, .treble = highest_frequency},
      {.name = "bell",
       .overtones = {{1, 1, 1}, {1.003, 0.2, 1}, {2, 0.12, 1.6}, {2.76, 0.2, 4}, {5.4, 0.07, 8}, {8.93, 0.035, 14},
                     {13.34, 0.015, 20}},
       .attack = 0.002, .ring = 1.7, .tick = 0.35, .treble = highest_frequency},
      // A comb's tooth: a pair of slightly different teeth that beat slowly, and the bends of a thin bar.
      {.name = "musicbox",
       .overtones = {{1, 1, 1}, {1.0016, 0.35, 1.15}, {2, 0.22, 1.8}, {3, 0.07, 3}, {4.01, 0.04, 4.5},
                     {6.27, 0.12, 10}, {6.282, 0.05, 11}, {17.55, 0.025, 24}},
       .attack = 0.002, .ring = 1.5, .tick = 0.25, .treble = highest_frequency},
      {.name = "pluck",
       .overtones = {{1, 1, 1}, {2, 0.6, 1.5}, {3.002, 0.33, 2.2}, {4.005, 0.14, 3}, {5.01, 0.05, 4},
                     {6.02, 0.08, 5.5}, {7.03, 0.06, 7}, {8.04, 0.03, 9}},
       .ring = 1.0, .bend = 0.15},
      {.name = "piano",
       .overtones = {{1, 1, 1}, {1.002, 0.25, 0.8}, {2.001, 0.4, 1.4}, {3.004, 0.15, 2}, {4.01, 0.08, 3},
                     {5.02, 0.03, 4}},
       .attack = 0.005, .ring = 2.2, .release = 0.3},
      // Two flutes, a hair apart.
      {.name = "flute",
       .overtones = {{1, 1}, {1.0025, 0.35}, {2, 0.2}, {2.005, 0.08}, {3, 0.09}, {4, 0.03}, {5, 0.012}, {6, 0.005}},
       .attack = 0.045, .ring = 9, .release = 0.09, .vibrato = 0.14, .bend = -0.4, .breath = 0.08},
      {.name = "horn",
       .overtones = {{1, 1}, {2, 0.85}, {3, 0.6, 1.5}, {4, 0.4, 2}, {5, 0.24, 3}, {6, 0.13, 4}, {7, 0.07, 5},
                     {8, 0.03, 6}},
       .attack = 0.025, .ring = 7, .release = 0.06, .vibrato = 0.1, .bend = -1.2, .breath = 0.03},
      // The bass has strong overtones because a phone's speaker plays nothing of its fundamental.
      {.name = "bass", .overtones = {{1, 1, 1}, {2, 0.65, 1.3}, {3, 0.32, 1.9}, {4, 0.16, 2.8}, {5, 0.06, 4}},
       .attack = 0.009, .ring = 1.1, .release = 0.08, .usual_frequency = 130.81},
      {.name = "pad",
       .overtones = {{1, 1}, {0.996, 0.3}, {1.005, 0.3}, {2.004, 0.22}, {1.995, 0.14}, {3, 0.08}, {2.993, 0.05},
                     {4.008, 0.03}, {5.006, 0.014}, {6.01, 0.008}, {8.02, 0.004}},
       .attack = 0.3, .release = 0.5},
      {.name = "kick", .overtones = {{1, 1, 1}, {2, 0.3, 2}}, .ring = 0.1, .bend = 16, .usual_frequency = 70},
      {.name = "drum", .overtones = {{1, 1, 1}, {1.59, 0.4, 2}, {2.14, 0.2, 3}},
       .ring = 0.22, .bend = 4, .breath = 0.5, .usual_frequency = 196},
      {.name = "woodblock", .overtones = {{1, 1, 1}, {1.58, 0.3, 1.8}, {2.6, 0.18, 3}},
       .attack = 0.001, .ring = 0.1, .tick = 0.3, .usual_frequency = 880},
      {.name = "snare", .overtones = {{0.2, 0.2, 2}}, .ring = 0.2, .breath = 1, .usual_frequency = 1000},
      {.name = "shaker", .attack = 0.018, .ring = 0.24, .breath = 1, .usual_frequency = 4000},
  };
  // clang-format on
  return all;
}

Samples play_note(const Instrument& instrument, const Note& note, Dice& dice) {
  constexpr double concert_a = 440;
  constexpr double last_fade_part = 0.3;

  // Low notes ring longer.
  const double ring = instrument.ring * note.ring * std::pow(concert_a / note.frequency, 0.4);
  const bool rings_out = instrument.release == 0;
  // The release lies half before the note's end and half after it, so that it overlaps the next
  // note. The piano's 0.3 s begins 0.15 s before the end.
  const double seconds = rings_out ? 1.2 * ring : note.seconds + instrument.release / 2;

  Samples samples(to_samples(seconds));
  // A steady note's sines follow each from the two samples before, which is far cheaper than a sine each.
  const bool steady = instrument.vibrato == 0 && instrument.bend == 0;
  // Left empty for a steady note, whose loop below does not read it.
  const std::vector<double> phase =
      steady ? std::vector<double>() : phases(instrument, note.frequency, samples.size());
  for (const Overtone& overtone : instrument.overtones) {
    // A ring of 0 stays 0 however fast the overtone fades, so a held tone keeps its level.
    const double fall = fall_per_sample(ring / overtone.fading);
    double gain = overtone.gain * treble_rolloff(overtone.ratio * note.frequency, instrument.treble);
    const double step = tau * overtone.ratio * note.frequency / sample_rate;
    // The next sine is 2 cos(step) times this one minus the one before. It starts from sin(0) and
    // sin(-step): with a step of 0.1 the next values are 0.0998 and 0.1987, the sines of 0.1 and
    // 0.2.
    const double twice_cosine = 2 * std::cos(step);
    double sine = 0;
    double below = -std::sin(step);
    // Stops as soon as the overtone can no longer be heard; one that starts too faint is left out
    // altogether.
    for (std::size_t i = 0; i < samples.size() && gain > inaudible; ++i, gain *= fall) {
      // Takes the place of the value that was carried over. Scaling the fundamental's phase makes
      // all the overtones bend together.
      if (!steady) sine = std::sin(overtone.ratio * phase[i]);
      samples[i] += gain * sine;
      const double above = twice_cosine * sine - below;
      below = sine;
      sine = above;
    }
  }
  if (instrument.breath > 0) add_breath(samples, instrument.breath, note.frequency, ring, dice);
  // A note that rings out has not quite reached silence at its end, so its last 30 percent are
  // faded.
  fade_ends(samples, instrument.attack, rings_out ? last_fade_part * seconds : instrument.release);
  if (instrument.tick > 0) add_tick(samples, instrument.tick, dice);
  return samples;
}

}  // namespace moss::synth
