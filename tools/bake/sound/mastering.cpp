#include "bake/sound/mastering.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "bake/sound/measures.hpp"

namespace moss::synth {
namespace {

constexpr double ceiling_decibels = -4.5;      // Encoding adds to the peaks, and -3 dBFS is the most allowed.
constexpr double deepest_limit_decibels = -6;  // More than this, and the limiter would be heard pumping.
constexpr double died_away_decibels = -46;     // From the peak.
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

/// The smallest of each run of `width` values, from each value on.
std::vector<float> least_ahead(const std::vector<float>& values, std::size_t width) {
  std::vector<float> least(values.size());
  std::deque<std::size_t> rising;  // Indices of values that are smaller than all after them.
  for (std::size_t i = values.size(); i-- > 0;) {
    while (!rising.empty() && values[rising.back()] >= values[i]) rising.pop_back();
    rising.push_back(i);
    while (rising.front() >= i + width) rising.pop_front();
    least[i] = values[rising.front()];
  }
  return least;
}

/// Turns down the loudest moments, and only them, so that no sample passes the ceiling. It sees each peak
/// coming and turns down smoothly before it, then lets go slowly: no click and no distortion.
void limit(Samples& samples, double ceiling, bool looped) {
  constexpr double look_ahead_seconds = 0.004;
  constexpr double release_seconds = 0.12;
  const std::size_t width = std::max<std::size_t>(1, to_samples(look_ahead_seconds));
  // A loop is limited with its ends wrapped round, so that its seam stays clean.
  const std::size_t margin = looped ? std::min(samples.size(), to_samples(4 * release_seconds)) : 0;

  std::vector<float> wanted(samples.size() + 2 * margin + width, 1.0F);
  for (std::size_t i = 0; i < samples.size() + 2 * margin; ++i) {
    const float sample = samples[(i + samples.size() - margin) % samples.size()];
    if (std::abs(sample) > ceiling) wanted[i] = static_cast<float>(ceiling / std::abs(sample));
  }
  const std::vector<float> held = least_ahead(wanted, width);
  const double letting_go = 1 - std::exp(-1 / (release_seconds * sample_rate));
  double gain = 1;
  double average = 0;
  for (std::size_t i = 0; i < samples.size() + 2 * margin; ++i) {
    // The mean of the last `width` held values is never above the gain that the sample needs.
    average += (held[i] - (i >= width ? held[i - width] : 1.0)) / width;
    const double smooth = std::min(1.0, 1 + average);
    gain = std::min(smooth, gain + letting_go * (1 - gain));
    if (i >= margin && i < samples.size() + margin) samples[i - margin] *= static_cast<float>(gain);
  }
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
  const double highest = peak(mix);
  if (highest == 0) return mix;
  const double ceiling = from_decibels(ceiling_decibels);
  const double wanted = from_decibels(mastering.level - integrated_loudness(mix));
  amplify(mix, std::min(wanted, ceiling / from_decibels(deepest_limit_decibels) / highest));
  limit(mix, ceiling, mastering.loop_seconds.has_value());
  return mix;
}

}  // namespace moss::synth
