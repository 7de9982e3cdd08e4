#include "bake/sound/mastering.hpp"

#include <algorithm>
#include <cmath>

namespace moss::synth {
namespace {

constexpr double peak_limit_decibels = -4.5;  // Encoding may add up to a decibel, and -3 is the most allowed.
constexpr double died_away_decibels = -46;    // From the peak.
constexpr double fade_in_seconds = 0.003;
constexpr double fade_out_seconds = 0.025;

void remove_extremes(Samples& samples) {
  constexpr double settling_seconds = 0.1;
  Filter rumble_cut(Filter::Pass::high, 40);
  Filter hiss_cut(Filter::Pass::low, highest_frequency);
  samples.resize(samples.size() + to_samples(settling_seconds));
  for (float& sample : samples) sample = hiss_cut(rumble_cut(sample));
}

Samples wrap(const Samples& samples, std::size_t size) {
  Samples loop(size);
  for (std::size_t i = 0; i < samples.size(); ++i) loop[i % size] += samples[i];
  return loop;
}

std::size_t audible_size(const Samples& samples) {
  const double floor = peak(samples) * from_decibels(died_away_decibels);
  const auto last =
      std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
  return (samples.rend() - last) + to_samples(fade_out_seconds);
}

}  // namespace

Samples master(Samples mix, const Mastering& mastering) {
  remove_extremes(mix);
  if (mastering.loop_seconds) {
    mix = wrap(mix, to_samples(*mastering.loop_seconds));
  } else {
    mix.resize(mastering.seconds ? to_samples(*mastering.seconds) : audible_size(mix));
    fade_ends(mix, fade_in_seconds, fade_out_seconds);
  }
  normalise(mix, from_decibels(mastering.level), from_decibels(peak_limit_decibels));
  return mix;
}

}  // namespace moss::synth
