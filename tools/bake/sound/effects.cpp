/*
 * Changes a clip in place as the options of its recipe line ask; an option that is not given
 * leaves it alone. Asking for an option's text also marks it as read, which Line::check_all_read
 * relies on. Filters, echo and reverb first lengthen the samples with silence, so that their tails
 * have room to ring out.
 */
#include "bake/sound/effects.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "bake/sound/wobble.hpp"

namespace moss::synth {
namespace {

// As a gain, which is -60 dB. Echo and reverb both reckon their length from it.
constexpr double died_away = 0.001;

struct FilterOption {
  std::string_view name;
  Filter::Pass pass;
  double usual_q;
};

constexpr std::array<FilterOption, 3> filter_options{{
    {"lowpass", Filter::Pass::low, Filter::flat},
    {"highpass", Filter::Pass::high, Filter::flat},
    {"bandpass", Filter::Pass::band, 3},
}};

/// An option written "FIRST" or "FIRST,SECOND".
std::pair<std::string_view, double> with_second(std::string_view text, Limits limits, double usual) {
  // Only the second part is parsed and checked here. The first stays text, since it may be a
  // curve: "800,2" gives "800" and 2, and "800" alone gives the usual value.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {text, usual};
  return {text.substr(0, comma), parse_number(text.substr(comma + 1), limits)};
}

void add_filter(Clip& clip, const FilterOption& option, std::string_view text, double pitch) {
  constexpr double ring_seconds = 0.02;
  const auto [frequencies, q] = with_second(text, {0.3, 40}, option.usual_q);
  const Curve frequency = Curve::of_frequency(frequencies);
  Filter filter(option.pass);
  clip.samples.resize(clip.samples.size() + to_samples(ring_seconds));
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    // Tuned afresh for each sample, so that the frequency can glide, and scaled by the pitch, so
    // that the filter follows the note.
    filter.tune(pitch * frequency.at(clip.progress(i)), q);
    clip.samples[i] = filter(clip.samples[i]);
  }
  // Fades over just the part that was added, so that the ringing ends in silence without a click.
  fade_ends(clip.samples, 0, ring_seconds);
}

void add_tremolo(Clip& clip, std::string_view text) {
  Wobble wobble(text, any_fraction);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const double progress = clip.progress(i);
    // Only ever turns down while the wobble stays within its depth: at a depth of 0.4, a swing of
    // 0.4 gives a gain of 1 and one of -0.4 gives 0.6.
    clip.samples[i] *= 1 + (wobble.next(progress) - wobble.depth(progress)) / 2;
  }
}

void add_envelope(Clip& clip, std::string_view text) {
  const Curve gain(text, {0, 10});
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] *= gain.at(clip.progress(i));
}

void add_echo(Samples& samples, std::string_view text) {
  const auto [delay_text, feedback] = with_second(text, {0.01, 0.9}, 0.3);
  const std::size_t delay = to_samples(parse_number(delay_text, {0.001, 2}));
  // The number of repeats until the gain has died away. A feedback of 0.3 needs 5.7, so 6; the
  // upper limit of 0.9 needs 66. A feedback of 1 would never get there.
  const auto echoes = static_cast<std::size_t>(std::ceil(std::log(died_away) / std::log(feedback)));
  samples.resize(samples.size() + delay * echoes);
  Filter dull(Filter::Pass::low, 4000);
  // Reads samples that already hold earlier echoes, so a single pass from front to back makes all
  // the repeats, each filtered once more.
  for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += feedback * dull(samples[i - delay]);
}

/// The sound between two walls, a little duller at each return. As strong as the sound itself.
Samples bounce(const Samples& dry, std::size_t delay, double ring_seconds) {
  constexpr double brightness = 0.65;
  // Chosen so that the returns within ring_seconds multiply to died_away. With 0.04 s between
  // returns and 0.8 s of ringing there are 20, at a gain of 0.71 each.
  const double feedback = std::pow(died_away, to_seconds(delay) / ring_seconds);
  Samples wet(dry.size());
  double dulled = 0;
  for (std::size_t i = delay; i < wet.size(); ++i) {
    // Moves only part of the way to each new value, which smooths away the highest tones a little
    // more on every round.
    dulled += brightness * (wet[i - delay] - dulled);
    wet[i] = dry[i - delay] + feedback * dulled;
  }
  // Returns at a gain of f add up to 1 / (1 - f * f) times the energy; this takes the excess out
  // again.
  amplify(wet, std::sqrt(1 - feedback * feedback));
  return wet;
}

/// Smears echoes in time without colouring them.
void diffuse(Samples& samples, std::size_t delay) {
  constexpr double feedback = 0.6;
  std::vector<double> memory(delay);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The slot still holds the value from `delay` samples ago, so it must be read before it is
    // overwritten. A single sample of 1 comes out as -0.6, then 0.64, then 0.384, each a delay
    // apart.
    const double delayed = memory[i % delay];
    memory[i % delay] = samples[i] + feedback * delayed;
    samples[i] = delayed - feedback * memory[i % delay];
  }
}

void add_reverb(Samples& samples, std::string_view text) {
  // In samples; primes, so that their echoes seldom meet.
  constexpr std::array<std::size_t, 8> wall_delays{1021, 1153, 1297, 1447, 1613, 1787, 1973, 2179};
  constexpr std::array<std::size_t, 4> diffusion_delays{113, 241, 379, 547};

  const auto [amount, ring_seconds] = with_second(text, {0.1, 6}, 0.8);
  samples.resize(samples.size() + to_samples(ring_seconds));
  Samples sent = samples;
  // Filters just the copy that is sent to the walls, so the low tones stay in the dry sound but do
  // not ring.
  Filter mud_cut(Filter::Pass::high, 220);
  for (float& sample : sent) sample = mud_cut(sample);

  Samples wet;
  for (const std::size_t delay : wall_delays) mix_into(wet, bounce(sent, delay, ring_seconds), 0);
  for (const std::size_t delay : diffusion_delays) diffuse(wet, delay);
  // Unrelated sounds add up in power, so eight together are about 2.8 times as strong as one, the
  // square root of 8.
  mix_into(samples, wet, 0, parse_number(amount, any_fraction) / std::sqrt(wall_delays.size()));
}

}  // namespace

// A line may ask for several filters; they run one after another in the table's order, whatever
// order the line has.
void apply_colour(Clip& clip, const Line& line, const Performance& performance) {
  for (const FilterOption& option : filter_options) {
    if (const auto text = line.text(option.name)) add_filter(clip, option, *text, performance.pitch);
  }
  if (const auto text = line.text("tremolo")) add_tremolo(clip, *text);
}

// The order matters: the envelope shapes only the sound itself and does not cut off the tails, and
// the reverb also takes in the echoes.
void apply_space(Clip& clip, const Line& line) {
  if (const auto text = line.text("env")) add_envelope(clip, *text);
  if (const auto text = line.text("echo")) add_echo(clip.samples, *text);
  if (const auto text = line.text("reverb")) add_reverb(clip.samples, *text);
}

}  // namespace moss::synth
