/*
 * Plays one layer from its line: a generator chosen by name fills a clip, then a shape and short
 * fades set its loudness. The generators share one signature and draw their frequency from a
 * Glide, which joins the line's curve, its vibrato and the pitch of the performance. Each asks the
 * Glide once for every sample, in order. Noise and crackle also draw on the dice that the
 * performance lends.
 */
#include "bake/sound/primitives.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/sound/wobble.hpp"

namespace moss::synth {
namespace {

constexpr double default_seconds = 0.3;
constexpr Limits any_q{0.3, 100};

/// The frequency of a layer from sample to sample.
class Glide {
 public:
  Glide(const Line& line, double pitch)
      : curve_(Curve::of_frequency(line.only_word("a frequency"))),
        vibrato_(line.text("vibrato").value_or("0,0"), any_semitones),
        pitch_(pitch) {}

  // The vibrato is in semitones and becomes a factor, so it sounds equally deep at each pitch.
  double next(double progress) {
    return pitch_ * curve_.at(progress) * from_semitones(vibrato_.next(progress));
  }

 private:
  Curve curve_;
  Wobble vibrato_;
  double pitch_;
};

double sine_harmonic(int number) {
  return number == 1 ? 1 : 0;
}

double saw_harmonic(int number) {
  return 1.0 / number;
}

double square_harmonic(int number) {
  return number % 2 == 1 ? 1.0 / number : 0;
}

// Falls with the square of the number and changes sign at every odd one: 1, -1/9, 1/25, -1/49.
double triangle_harmonic(int number) {
  return square_harmonic(number) / (number % 4 == 1 ? number : -number);
}

// The harmonics are template arguments, so that every wave fits the one function pointer of the
// table.
template <double (*harmonic)(int), int harmonic_count>
void fill_wave(Clip& clip, Glide& glide, const Line&, Dice&) {
  std::vector<double> amplitudes;
  double phase = 0;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const double frequency = glide.next(clip.progress(i));
    amplitudes.clear();
    // Harmonics from the ceiling up are left out, since sampling would fold those too high for it
    // back as false tones.
    for (int number = 1; number <= harmonic_count && number * frequency < tone_ceiling; ++number) {
      amplitudes.push_back(harmonic(number) * treble_rolloff(number * frequency));
    }
    clip.samples[i] = sum_harmonics(phase, amplitudes);
    // The phase adds up cycle by cycle. Taken as frequency times time, it would jump whenever the
    // frequency glides.
    phase += frequency / sample_rate;
  }
}

void fill_noise(Clip& clip, Glide& glide, const Line& line, Dice& dice) {
  const double q = line.number("q", any_q).value_or(1);
  Filter band(Filter::Pass::band);
  Filter hiss_cut(Filter::Pass::low);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const double frequency = glide.next(clip.progress(i));
    band.tune(frequency, q);
    // The band's slope lets some hiss reach far above it, as a rush of air does, but not past five times it.
    hiss_cut.tune(5 * frequency, Filter::flat);
    // A higher band is wider and so holds more of the noise; the root keeps a sweep level.
    clip.samples[i] = hiss_cut(band(dice.roll())) / std::sqrt(frequency);
  }
}

/// One tiny knock that rings for about `q` cycles.
Samples grain(double frequency, double q) {
  // Lasts 2q cycles, by when the decay is down to exp(-6), about 0.0025. With a q of 4 at 1000 Hz
  // that is 8 ms.
  Samples samples(to_samples(2 * q / frequency));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double cycles = frequency * to_seconds(i);
    samples[i] = std::sin(tau * cycles) * ease(cycles) * std::exp(-3 * cycles / q);
  }
  return samples;
}

void fill_crackle(Clip& clip, Glide& glide, const Line& line, Dice& dice) {
  constexpr double spread_semitones = 9;
  const double q = line.number("q", any_q).value_or(4);
  const Curve rate(line.text("rate").value_or("150"), {1, 5000});
  const std::size_t size = clip.samples.size();
  double wait = 0;  // In mean gaps between grains.
  for (std::size_t i = 0; i < size; ++i) {
    // Asked for even when no grain starts, so that the vibrato keeps time.
    const double centre = glide.next(clip.progress(i));
    // Counting in gaps rather than seconds lets a change of rate act at once, even on a wait
    // already begun. At 150 a second, one gap passes in 1/150 s.
    wait -= rate.at(clip.progress(i)) / sample_rate;
    if (wait > 0) continue;
    wait = 1 + 0.9 * dice.roll();
    const double frequency = centre * from_semitones(spread_semitones * dice.roll());
    const double gain = (0.65 + 0.35 * dice.roll()) * treble_rolloff(frequency, highest_frequency);
    mix_into(clip.samples, grain(frequency, q), to_seconds(i), gain);
  }
  // A late grain can ring past the end; the clip keeps the length it was given.
  clip.samples.resize(size);
}

struct Primitive {
  std::string_view name;
  void (*fill)(Clip&, Glide&, const Line&, Dice&);
};

// The triangle needs few harmonics, since its 15th is only 1/225, while the square's 119th is
// still 1/119.
constexpr std::array<Primitive, 6> primitives{{
    {"sine", fill_wave<sine_harmonic, 1>},
    {"triangle", fill_wave<triangle_harmonic, 15>},
    {"square", fill_wave<square_harmonic, 120>},
    {"saw", fill_wave<saw_harmonic, 120>},
    {"noise", fill_noise},
    {"crackle", fill_crackle},
}};

struct Shape {
  std::string_view name;
  double (*gain)(double progress);
};

// The factor on 1 - p sets where the ending begins: 4 means the last quarter, 8 the last eighth.
// The swell peaks at 0.4 and the rise at 0.85.
constexpr std::array<Shape, 5> shapes{{
    {"hit", [](double p) { return std::exp(-3.5 * p) * ease(4 * (1 - p)); }},
    {"fall", [](double p) { return ease(1 - p); }},
    {"hold", [](double p) { return ease(8 * (1 - p)); }},
    {"swell", [](double p) { return ease(p / 0.4) * ease((1 - p) / 0.6); }},
    {"rise", [](double p) { return ease(p / 0.85) * ease((1 - p) / 0.15); }},
}};

}  // namespace

std::optional<Clip> play_primitive(const Line& line, const Performance& performance) {
  const Primitive* primitive = find_named(primitives, line.name());
  // An unknown name is no mistake here, as the line may name something else; an unknown shape
  // below does throw.
  if (!primitive) return std::nullopt;

  // The limits apply to the length as written, before it is stretched.
  const double seconds = line.number("len", any_length).value_or(default_seconds) * performance.stretch;
  Clip clip{Samples(to_samples(seconds)), seconds};
  Glide glide(line, performance.pitch);
  primitive->fill(clip, glide, line, performance.dice);

  const Shape& shape = choose_named(shapes, line.text("shape").value_or("hit"));
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] *= shape.gain(clip.progress(i));
  // Comes after the shape, since "hit" starts at full gain and would click without an attack.
  fade_ends(clip.samples, line.number("attack", any_length).value_or(0.005), 0.003);
  return clip;
}

}  // namespace moss::synth
