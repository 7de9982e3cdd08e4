/*
 * Splits the text of a vibrato or tremolo into a rate and a depth, and steps a sine through them,
 * one call a sample.
 */
#include "bake/sound/wobble.hpp"

#include <cmath>

#include "bake/sound/signal.hpp"

namespace moss::synth {
namespace {

std::string_view half(std::string_view text, std::size_t index) {
  const auto halves = split(text, ',');
  if (halves.size() != 2) throw Mistake("a vibrato or tremolo is written RATE,DEPTH");
  return halves[index];
}

}  // namespace

Wobble::Wobble(std::string_view text, Limits depth_limits)
    : rate_(half(text, 0), {0, 2000}), depth_(half(text, 1), depth_limits) {}

double Wobble::next(double progress) {
  // Adding up the phase keeps the wave unbroken while the rate changes.
  phase_ += rate_.at(progress) / sample_rate;
  return depth(progress) * std::sin(tau * phase_);
}

}  // namespace moss::synth
