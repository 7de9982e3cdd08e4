#pragma once

#include <cstddef>
#include <numbers>
#include <random>
#include <span>
#include <string_view>
#include <vector>

namespace moss::synth {

constexpr int sample_rate = 44100;
constexpr double tau = 2 * std::numbers::pi;
/// Nothing is made above this, in Hz: it keeps tones from aliasing and spares small ears. Noise and metal
/// reach up to it, as a splash's spray and the ring of a bell do.
constexpr double highest_frequency = 16000;
/// Tones soften from half of this on and stop at it, in Hz: a long tone with much treble is shrill.
constexpr double tone_ceiling = 11000;

using Samples = std::vector<float>;

/// A piece of sound. Its samples may ring on past its length.
struct Clip {
  Samples samples;
  double seconds = 0;

  /// How far through the length a sample lies, from 0 to 1.
  double progress(std::size_t index) const;
};

std::size_t to_samples(double seconds);
double to_seconds(std::size_t samples);
double from_semitones(double semitones);
double from_decibels(double decibels);
/// Rises smoothly from 0 at 0 to 1 at 1, and stays there.
double ease(double progress);
/// 1 for low frequencies, falling from half the ceiling on to 0 at the ceiling.
double treble_rolloff(double frequency, double ceiling = tone_ceiling);

/// Adds `source` to `target`, which grows as needed.
void mix_into(Samples& target, const Samples& source, double at_seconds, double gain = 1);
void amplify(Samples& samples, double gain);
void fade_ends(Samples& samples, double in_seconds, double out_seconds);
double peak(const Samples& samples);
/// The RMS of the loudest tenth of a second, in which treble counts for more, as it does to the ear.
double loudness(const Samples& samples);
/// Brings the samples to a loudness, or as near as the limit on their peak allows.
void normalise(Samples& samples, double target_loudness, double peak_limit);

/// The sum of the harmonics of a wave at a phase given in cycles; the first amplitude is the fundamental's.
double sum_harmonics(double phase, std::span<const double> amplitudes);

/// Random numbers that are the same for the same name on every machine.
class Dice {
 public:
  explicit Dice(std::string_view name);
  /// From -1 to 1.
  double roll();

 private:
  std::mt19937 engine_;
};

/// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
 public:
  enum class Pass { low, band, high };
  static constexpr double flat = std::numbers::sqrt2 / 2;  ///< The q that does not ring.

  explicit Filter(Pass pass, double frequency = 1000, double q = flat);
  void tune(double frequency, double q);
  double operator()(double input);

 private:
  Pass pass_;
  double slope_ = 0;
  double damping_ = 0;
  double band_state_ = 0;
  double low_state_ = 0;
};

}  // namespace moss::synth
