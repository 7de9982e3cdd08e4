/*
 * Holds the arithmetic of sound: conversions of units, operations that change a whole buffer in
 * place, and random numbers and filters that run sample by sample. The free functions keep no
 * state. Dice and Filter do, so the order and number of calls to them shape all that they give
 * afterwards.
 */
#include "bake/sound/signal.hpp"

#include <algorithm>
#include <cmath>

namespace moss::synth {

double Clip::progress(std::size_t index) const {
  return std::min(1.0, to_seconds(index) / seconds);
}

// Negative times count as 0, since they have no place in an unsigned count.
std::size_t to_samples(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sample_rate));
}

double to_seconds(std::size_t samples) {
  return static_cast<double>(samples) / sample_rate;
}

double from_semitones(double semitones) {
  return std::exp2(semitones / 12);
}

double from_decibels(double decibels) {
  return std::pow(10, decibels / 20);
}

double ease(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double treble_rolloff(double frequency, double ceiling) {
  // For a ceiling of 11000, 5500 Hz gives 1 and 8250 Hz gives 0.5. Above the ceiling the argument
  // is negative, which ease holds at 0.
  return ease(2 * (1 - frequency / ceiling));
}

void mix_into(Samples& target, const Samples& source, double at_seconds, double gain) {
  const std::size_t offset = to_samples(at_seconds);
  target.resize(std::max(target.size(), offset + source.size()));
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void amplify(Samples& samples, double gain) {
  for (float& sample : samples) sample *= gain;
}

void fade_ends(Samples& samples, double in_seconds, double out_seconds) {
  // A fade longer than the sound is cut to fit. The two may overlap, and then both apply. A fade
  // of no length skips its loop, and with it the division by zero.
  const std::size_t in = std::min(samples.size(), to_samples(in_seconds));
  const std::size_t out = std::min(samples.size(), to_samples(out_seconds));
  for (std::size_t i = 0; i < in; ++i) samples[i] *= ease(static_cast<double>(i) / in);
  for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= ease(static_cast<double>(i) / out);
}

double peak(const Samples& samples) {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

double loudness(const Samples& samples) {
  constexpr std::size_t window = sample_rate / 10;
  constexpr double bass_follow = 0.2;  // Parts bass from treble near 1.5 kHz.
  constexpr double treble_weight = 0.9;

  // The powers of the last window, as a ring. It starts out silent, so a sound of 0.05 s is
  // averaged with as much silence.
  std::vector<double> powers(window);
  double bass = 0;
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    bass += bass_follow * (samples[i] - bass);
    const double heard = samples[i] + treble_weight * (samples[i] - bass);
    // A running sum: the new power comes in and the one from a window ago goes out, so no window
    // is summed afresh.
    energy += heard * heard - powers[i % window];
    powers[i % window] = heard * heard;
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

void normalise(Samples& samples, double target_loudness, double peak_limit) {
  const double highest = peak(samples);
  // The smaller gain wins: with a target of 1, a loudness of 0.1, a peak of 0.8 and a limit of 5,
  // it is 6.25 rather than 10. Silence is left alone, as it would divide by zero.
  if (highest > 0) amplify(samples, std::min(target_loudness / loudness(samples), peak_limit / highest));
}

double sum_harmonics(double phase, std::span<const double> amplitudes) {
  // Each harmonic follows from the two below it, which saves a sine for each.
  const double twice_cosine = 2 * std::cos(tau * phase);
  // Starts from harmonic 0, whose sine is 0, and uses sin((n+1)x) = 2 cos(x) sin(nx) -
  // sin((n-1)x).
  double below = 0;
  double harmonic = std::sin(tau * phase);
  double sum = 0;
  for (const double amplitude : amplitudes) {
    sum += amplitude * harmonic;
    const double above = twice_cosine * harmonic - below;
    below = harmonic;
    harmonic = above;
  }
  return sum;
}

Dice::Dice(std::string_view name) {
  std::seed_seq seed(name.begin(), name.end());
  engine_.seed(seed);
}

double Dice::roll() {
  // Scaled by hand, because the standard distributions may differ between libraries while the
  // engine's numbers may not.
  return 2.0 * engine_() / std::mt19937::max() - 1;
}

Filter::Filter(Pass pass, double frequency, double q) : pass_(pass) {
  tune(frequency, q);
}

void Filter::tune(double frequency, double q) {
  // The cap keeps the tangent well away from half the sample rate, where it shoots up to infinity.
  // The filter's state is left as it is, so tuning may happen between any two samples.
  slope_ = std::tan(std::numbers::pi * std::min(frequency, highest_frequency) / sample_rate);
  damping_ = 1 / q;
}

double Filter::operator()(double input) {
  const double high =
      (input - (damping_ + slope_) * band_state_ - low_state_) / (1 + slope_ * (damping_ + slope_));
  const double band = slope_ * high + band_state_;
  const double low = slope_ * band + low_state_;
  band_state_ = slope_ * high + band;
  low_state_ = slope_ * band + low;
  // The band's peak grows with q; the damping, 1 / q, brings it back to 1.
  if (pass_ == Pass::band) return band * damping_;
  return pass_ == Pass::low ? low : high;
}

}  // namespace moss::synth
