/*
 * Speaks a line of syllables by turning them into phones and making the voice one sample at a
 * time. The melody, the vibrato and a dip at voiceless sounds add up to the pitch, while a throat
 * glides towards the current phone's mouth and mixes tone, breath and hiss. A mood fills in what
 * the line leaves out. Throat, scoop and vibrato carry state between samples, so each is stepped
 * exactly once a sample, in order.
 */
#include "bake/sound/speech.hpp"

#include <cmath>

#include "bake/sound/phones.hpp"
#include "bake/sound/wobble.hpp"

namespace moss::synth {
namespace {

constexpr double speaking_frequency = 392;
constexpr double release_seconds = 0.07;
constexpr double voice_ceiling = 14000;  // Its harmonics are weak up there, but they carry its breath.

struct Mood {
  std::string_view name;
  std::string_view melody;  ///< Semitones from the speaking frequency.
  // Counts only if the line gives no "len".
  double beat_seconds;
  std::string_view vibrato;
  // The share of the voice that is whispered instead of sung, from 0 to 1.
  double breath;
};

constexpr std::array<Mood, 12> moods{{
    {"calm", "0>2@0.3>-1", 0.12, "6,0.15", 0.04},
    {"happy", "0>7@0.2>3@0.45>9@0.75>5", 0.09, "7,0.1>0.4", 0.04},
    {"excited", "3>9@0.2>7@0.45>14@0.85>12", 0.08, "8,0.2>0.6", 0.05},
    {"proud", "-3>-3@0.3>4@0.42>4@0.6>9@0.72>9", 0.13, "6.5,0>0.5", 0.03},
    {"content", "2>6@0.3>3@0.7>1", 0.15, "5.5,0.25", 0.06},
    {"ask", "1>2@0.25>-1@0.6>8", 0.11, "6,0.15", 0.04},
    {"surprised", "-2>12@0.3>9", 0.11, "7,0.2", 0.08},
    {"plead", "9>13@0.2>12@0.45>8@0.75>6", 0.16, "7,0.2>0.6", 0.05},
    {"worried", "5>9>4>9>4>9", 0.085, "10,0.6", 0.06},
    {"sad", "7>8@0.15>1@0.6>-4", 0.18, "6.5,0.2>0.7", 0.08},
    {"sleepy", "-1>4@0.3>-4@0.75>-8", 0.23, "4.5,0.2", 0.16},
    {"grumpy", "-6>-4@0.2>-9@0.6>-11", 0.11, "28,0.7", 0.07},
}};

/// How much a resonance lifts or lowers a frequency.
double resonance(double frequency, double formant) {
  // Wide, because the harmonics of a high voice lie far apart and would jump in and out of a narrow one.
  const double width = 130 + formant / 14;
  // The response of a resonator with two poles: about 1 far below the formant, highest near it and
  // falling above. A formant of 700 Hz is 180 Hz wide, which lifts 700 Hz itself about 3.9 times.
  const double ratio = frequency / formant;
  const double real = 1 - ratio * ratio;
  const double imaginary = ratio * width / formant;
  return 1 / std::sqrt(real * real + imaginary * imaginary);
}

/// Turns mouth positions into sound, moving from one to the next as a real mouth does.
class Throat {
 public:
  // Takes only the formants of the first mouth, so that the first vowel does not slide in from
  // elsewhere. The dice are kept by reference and must outlive the throat.
  Throat(const Mouth& first, double size, double breathiness, Dice& dice)
      : mouth_{.formants = first.formants}, size_(size), breathiness_(breathiness), dice_(dice) {}

  double next(const Mouth& aim, double frequency) {
    move_toward(aim);
    // The phase adds up from sample to sample, so a change of pitch bends the wave without a jump.
    phase_ += frequency / sample_rate;
    // The added breath follows the voice, so it falls silent along with it.
    const double breath = mouth_.breath + breathiness_ * mouth_.voice;
    return mouth_.voice * (1 - breathiness_) * tone(frequency) + breath * whisper() + mouth_.hiss * hiss();
  }

 private:
  // Closes a small, fixed part of the gap at each sample: about 63% of it is gone after the given
  // seconds.
  static void follow(double& value, double aim, double seconds) {
    value += (aim - value) / (seconds * sample_rate);
  }

  void move_toward(const Mouth& aim) {
    for (std::size_t i = 0; i < aim.formants.size(); ++i) follow(mouth_.formants[i], aim.formants[i], 0.022);
    follow(mouth_.voice, aim.voice, 0.012);
    follow(mouth_.breath, aim.breath, 0.008);
    follow(mouth_.hiss, aim.hiss, 0.005);
    // Without a new hiss the band keeps its tuning, since the last hiss is still dying away
    // through it.
    if (aim.hiss > 0) hiss_band_.tune(aim.hiss_frequency, 2);
  }

  /// As strong on every vowel and pitch.
  double tone(double frequency) {
    // Cleared rather than made anew, which keeps its memory from one sample to the next. At 392 Hz
    // it holds 35 harmonics.
    harmonics_.clear();
    double power = 0;
    for (int number = 1; number * frequency < voice_ceiling; ++number) {
      double amplitude = treble_rolloff(number * frequency, voice_ceiling) / std::sqrt(number);
      for (const double formant : mouth_.formants)
        amplitude *= resonance(number * frequency, formant / size_);
      harmonics_.push_back(amplitude);
      power += amplitude * amplitude;
    }
    // Dividing by the root of the power evens out the strength. There is no power if even the
    // first harmonic reaches the ceiling.
    return power > 0 ? sum_harmonics(phase_, harmonics_) / std::sqrt(power) : 0;
  }

  // One noise runs through a band at each formant, weighted 6, 3 and 2, so whispers keep the
  // colour of the vowel.
  double whisper() {
    const double noise = dice_.roll();
    double sum = 0;
    for (std::size_t i = 0; i < breath_bands_.size(); ++i) {
      breath_bands_[i].tune(mouth_.formants[i] / size_, 6);
      sum += breath_bands_[i](noise) * 6 / (i + 1);
    }
    return breath_softener_(sum);
  }

  double hiss() { return 3 * hiss_band_(dice_.roll()); }

  Mouth mouth_;
  double size_;
  double breathiness_;
  Dice& dice_;
  double phase_ = 0;
  std::vector<double> harmonics_;
  Filter breath_softener_{Filter::Pass::low, 5000};
  Filter hiss_band_{Filter::Pass::band};
  // Copies serve as starting values only, since whisper tunes each band before use. hiss_band_
  // must be declared above, as members are set up in order.
  std::array<Filter, 3> breath_bands_{hiss_band_, hiss_band_, hiss_band_};
};

/// A sound without a voice lets the pitch sag, and the next vowel scoops up from there. It makes speech
/// bounce.
class Scoop {
 public:
  double next(const Mouth& aim) {
    constexpr double depth_semitones = 2.5;
    constexpr double follow_seconds = 0.03;
    // A full voice aims at 0 and no voice at 2.5 semitones below.
    semitones_ += (depth_semitones * (aim.voice - 1) - semitones_) / (follow_seconds * sample_rate);
    return semitones_;
  }

 private:
  // Starts low, so that even a first vowel scoops up.
  double semitones_ = -2;
};

}  // namespace

std::optional<Clip> play_speech(const Line& line, const Performance& performance) {
  if (line.name() != "say") return std::nullopt;

  const Mood& mood = choose_named(moods, line.text("mood").value_or("calm"));
  const Curve melody(line.text("melody").value_or(mood.melody), any_semitones);
  Wobble vibrato(line.text("vibrato").value_or(mood.vibrato), any_semitones);
  std::vector<Phone> phones = pronounce(line.words("syllables"));

  // Summed before the release is added below, so "len" covers the spoken phones alone.
  double beats = 0;
  for (const Phone& phone : phones) beats += phone.beats;
  Clip clip{.seconds =
                performance.stretch * line.number("len", any_length).value_or(beats * mood.beat_seconds)};
  const double beat_seconds = clip.seconds / beats;
  // A closing phone keeps the last formants, so that the voice dies away without changing its
  // vowel. Its beats are worked out to last 0.07 s at any tempo, and it lies past the clip's
  // length, where progress stays at 1.
  phones.push_back({{.formants = phones.back().mouth.formants}, release_seconds / beat_seconds});

  // A higher voice comes from a somewhat smaller mouth.
  Throat throat(phones.front().mouth, std::pow(performance.pitch, -0.35),
                line.number("breath", any_fraction).value_or(mood.breath), performance.dice);
  Scoop scoop;
  double end = 0;
  for (const Phone& phone : phones) {
    end += phone.beats * beat_seconds;
    // Counts up to the rounded running end, so the rounding of single phones does not add up.
    for (std::size_t i = clip.samples.size(), last = to_samples(end); i < last; ++i) {
      const double progress = clip.progress(i);
      const double semitones = melody.at(progress) + vibrato.next(progress) + scoop.next(phone.mouth);
      const double frequency = speaking_frequency * performance.pitch * from_semitones(semitones);
      // Full strength up to 0.6 of the length, 0.775 at 0.8 and 0.55 at the end.
      const double tiring = 1 - 0.45 * ease((progress - 0.6) / 0.4);
      clip.samples.push_back(tiring * throat.next(phone.mouth, frequency));
    }
  }
  fade_ends(clip.samples, 0.005, release_seconds / 2);
  return clip;
}

}  // namespace moss::synth
