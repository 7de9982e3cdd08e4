/*
 * Feeds short recipes to the synthesiser and measures the samples that come back: pitch, loudness,
 * the limiter, the melodies of moods, the wrapping of loops and repeatability. Recipes pass
 * through hear(), which serves a few files from memory and renders the first sound; mistakes
 * surface there as exceptions. Pitch is measured in two ways, by zero crossings for plain tones
 * and by self-likeness for voices.
 */
#include "bake/sound/synthesiser.hpp"

#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "bake/sound/measures.hpp"
#include "bake/sound/ogg_encoder.hpp"

namespace moss::synth {
namespace {

/// The first sound of a recipe file.
Samples hear(const std::string& text) {
  const std::map<std::string, std::string> files{
      {"shared/gestures.sounds", "define blip\n  sine 500 len=0.1 shape=hold"},
      {"birds.sounds",
       "define tweet\n  blip pitch=4\nsound theirs.ogg\n  tweet\ndefine hoarse\n  blip gian=2"},
      {"main.sounds", text}};
  const RecipeBook book = read_recipes("main.sounds", [&](const std::string& path) {
    // The reader has to throw this message itself, because one test expects it after the line
    // number of the "use"; map::at would throw another type of exception.
    if (!files.contains(path)) throw std::runtime_error("cannot read " + path);
    return files.at(path);
  });
  // The sound in birds.sounds does not take this place when a recipe uses that file: "use" brings
  // in definitions only.
  return synthesise(book, book.sounds.at(0));
}

Samples part(const Samples& samples, double from, double to) {
  // The end is cut to the length of the sound, but the start must lie within it.
  return {samples.begin() + to_samples(from), samples.begin() + std::min(samples.size(), to_samples(to))};
}

double frequency(const Samples& samples) {
  std::vector<std::size_t> rises;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) rises.push_back(i);
  }
  // A number of rises encloses one period fewer: 51 rises at 1000 Hz span 50 periods, or 0.05 s.
  // At least two rises are needed.
  return (rises.size() - 1) / to_seconds(rises.back() - rises.front());
}

TEST(Synthesiser, PlaysTheRightPitchAtTheRightTime) {
  struct Case {
    const char* recipe;
    double at;
    double hertz;
  };
  // Each case pins one rule. The glide from 200 to 800 takes half of 4 s and is at 400 after 1 s,
  // so it moves by ratio; a straight line would give 500. "at=+0.2" counts from the end of the
  // layer before, 0.1 + 0.2 = 0.3. The third repeat has risen by 2 x 6 semitones, an octave. The
  // pattern "1 3" is played for each chord, so its fourth note is the third of A minor, C.
  for (const Case& each : {
           Case{"sound a.ogg\n  sine F#4", 0.05, 370},
           Case{"sound a.ogg\n  sine 200>800@0.5>800 len=4 shape=hold", 0.975, 400},
           Case{"sound a.ogg\n  blip\n  blip pitch=2 at=+0.2", 0.32, 1000},
           Case{"sound a.ogg\n  blip len=1", 0.8, 500},
           Case{"sound a.ogg\n  blip repeat=3 every=0.5 rise=6", 1.02, 1000},
           Case{"use birds.sounds\nsound a#1.ogg pitch=0.5 # low\n  tweet", 0.02, 1000},
           Case{"let tune C5 -\n  . Bb4\nsound a.ogg tempo=60\n  marimba $tune bar=2", 5.6, 466},
           Case{"sound a.ogg\n  marimba 1 3 over C Am step=1", 3.1, 262},
           Case{"sound a.ogg\n  say uuu melody=0 vibrato=0,0 breath=0 len=1", 0.5, 385},
       }) {
    const double heard = frequency(part(hear(each.recipe), each.at, each.at + 0.05));
    // One per cent is far less than a semitone, which is about six, so a neighbouring note fails.
    EXPECT_NEAR(heard, each.hertz, each.hertz / 100) << each.recipe;
  }
}

TEST(Synthesiser, LayersAreEquallyLoudBeforeTheirGainAndTheMixHasItsLevel) {
  const Samples samples =
      hear("sound a.ogg level=-20\n  saw 300 shape=hold\n  noise 2000 shape=hold at=1 gain=0.5");
  EXPECT_NEAR(integrated_loudness(samples), -20, 0.1);
  // The first 0.9 s hold only the saw. The noise is heard at half its loudness, so the gain must
  // apply after the two unlike sounds have been made equal.
  EXPECT_NEAR(loudness(part(samples, 0.9, 2)) / loudness(part(samples, 0, 0.9)), 0.5, 0.03);
}

TEST(Synthesiser, ALimiterTakesTheLoudestMomentsUnderTheCeilingAndLeavesTheRest) {
  const Samples samples =
      hear("sound a.ogg level=-14\n  sine 300 len=2 shape=hold\n  blip pitch=4 at=1 gain=1.5");
  EXPECT_LT(peak(samples), from_decibels(-4.4));
  EXPECT_NEAR(integrated_loudness(samples), -14, 0.3);
  // Away from the blip the tone keeps its level, and nowhere is a wave cut flat.
  EXPECT_NEAR(peak(part(samples, 0.2, 0.6)), peak(part(samples, 1.4, 1.8)), 0.005);
  const double highest = peak(samples);
  int flat = 0;
  for (const float sample : samples) {
    // Counts neighbouring samples within half a per cent of the peak. A rounded crest may have two
    // in a row, while a clipped one would stay there longer.
    flat = std::abs(sample) > 0.995 * highest ? flat + 1 : 0;
    ASSERT_LT(flat, 3);
  }
}

/// The pitch of a voice every fiftieth of a second, in semitones above the pet's usual speaking note.
std::vector<double> melody_of(const Samples& samples) {
  constexpr double speaking_hertz = 392;
  constexpr std::size_t window = 512;
  // These lags bound the search to pitches between about 180 and 1400 Hz.
  const std::size_t shortest = sample_rate / 1400;
  const std::size_t longest = sample_rate / 180;
  std::vector<double> melody;
  // Leaves room for the window moved by the longest lag, so samples[i + lag] stays inside the
  // sound.
  for (std::size_t start = 0; start + window + longest < samples.size(); start += sample_rate / 50) {
    std::vector<double> likeness(longest + 1);
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
      double product = 0;
      double power = 0;
      for (std::size_t i = start; i < start + window; ++i) {
        product += samples[i] * samples[i + lag];
        power += 0.5 * (samples[i] * samples[i] + samples[i + lag] * samples[i + lag]);
      }
      // Divided by the mean power of both stretches, so an exact repeat gives 1 however loud it
      // is, and silence gives 0.
      likeness[lag] = power > 0 ? product / power : 0;
    }
    // The shortest lag that is nearly as alike as the best is the period; the others are its multiples.
    const double best = *std::max_element(likeness.begin(), likeness.end());
    // Climbs from the shortest lag to the first peak that reaches nine tenths of the best. Taking
    // the best itself could pick two periods and report the voice an octave too low.
    std::size_t lag = shortest;
    while (likeness[lag] < 0.9 * best || likeness[lag + 1] > likeness[lag]) ++lag;
    melody.push_back(12 * std::log2(sample_rate / static_cast<double>(lag) / speaking_hertz));
  }
  return melody;
}

TEST(Synthesiser, EachMoodSingsAMelodyOfItsOwn) {
  constexpr double least_semitones = 2.5;
  const std::vector<std::string> moods{"calm",      "happy", "excited", "proud", "content", "ask",
                                       "surprised", "plead", "worried", "sad",   "sleepy",  "grumpy"};
  std::map<std::string, std::vector<double>> melodies;
  for (const std::string& mood : moods) {
    // Vibrato and breath are switched off, so that only the mood can set two melodies apart.
    melodies[mood] = melody_of(hear("sound a.ogg\n  say aaaa vibrato=0,0 breath=0 len=1 mood=" + mood));
  }
  for (std::size_t first = 0; first < moods.size(); ++first) {
    for (std::size_t second = first + 1; second < moods.size(); ++second) {
      const std::vector<double>& one = melodies[moods[first]];
      const std::vector<double>& other = melodies[moods[second]];
      double squares = 0;
      for (std::size_t i = 0; i < std::min(one.size(), other.size()); ++i)
        squares += std::pow(one[i] - other[i], 2);
      // The root of the mean squared distance, over the length that both melodies share.
      const double apart = std::sqrt(squares / std::min(one.size(), other.size()));
      EXPECT_GT(apart, least_semitones) << moods[first] << " and " << moods[second];
    }
  }
}

TEST(Synthesiser, ALoopsTailWrapsRound) {
  const Samples samples = hear("sound a.ogg tempo=120 bars=1\n  bell . . . . . . . C5");
  // One bar of four beats at 120 lasts 2 s. The note is on the last of eight steps, at 1.75 s, so
  // its tail runs past the end and must sound again at the start, where the recipe has only rests.
  EXPECT_EQ(samples.size(), to_samples(2));
  EXPECT_NEAR(frequency(part(samples, 0, 0.1)), 523, 5);
}

TEST(Synthesiser, TheSameRecipeGivesTheSameFile) {
  const std::string recipe = "sound a.ogg reverb=0.2\n  crackle 900 repeat=3 vary=5\n  say hihi";
  // Each side renders and encodes afresh, so random parts such as the crackle must start from the
  // same state each time, and the encoder may add nothing that varies.
  EXPECT_EQ(encode_ogg(hear(recipe)), encode_ogg(hear(recipe)));
}

TEST(Synthesiser, MistakesNameTheirLine) {
  const std::map<std::string, std::string> messages{
      {"sound a.ogg\n\n  blop", "line 3: nothing is called \"blop\""},
      {"sound a.ogg\n  blip gian=2", "line 2: blip has no use for gian="},
      {"sound a.ogg\n  blip C5", "line 2: blip has no use for \"C5\""},
      {"sound a.ogg levle=-20\n  blip", "line 1: sound has no use for levle="},
      {"sound a.ogg\n  sine 300 len=0", "line 2: 0 is not between"},
      {"sound a.ogg\n  say hey mood=glad", "line 2: \"glad\" is not one of: calm happy"},
      {"sound a.ogg\n  bell C5 D5 E5 | F5", "line 2: a bar line comes 3 steps into bar 1"},
      {"sound a.ogg\n  bell $tune", "line 2: no let above names $tune"},
      {"sound ../a.ogg\n  blip", "line 1: a sound's path is relative"},
      {"sound a.ogg\n  blip\nsound a.ogg", "line 3: a.ogg is already made at line 1"},
      {"define ring\n  ring\nsound a.ogg\n  ring", "line 2: ring is made of itself"},
      {"use frogs.sounds", "line 1: cannot read frogs.sounds"},
      {"use birds.sounds\nsound a.ogg\n  hoarse", "art/birds.sounds: line 6: blip has no use for gian="},
  };
  // Only the start of a message is compared. The last recipe fails in a definition of
  // birds.sounds, so that file is named with its own line; the pitch test uses the same file
  // without trouble, as "hoarse" is not played there.
  for (const auto& mistake : messages) {
    EXPECT_THAT([&] { hear(mistake.first); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.second)));
  }
}

}  // namespace
}  // namespace moss::synth
