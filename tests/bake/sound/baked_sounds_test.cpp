/*
 * Measures the baked sounds and checks them against each other as the game plays them. The suite's
 * set-up decodes every .ogg file once, adds the game's gain to its loudness, and then replaces
 * that figure for coins and food by the loudness of a whole flight. The tests share this table and
 * decode a sound again only where they need its samples. Effects, music, the engine and the silent
 * sound are held to different limits.
 */
#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bake/files.hpp"
#include "bake/sound/measures.hpp"
#include "bake/sound/signal.hpp"
#include "meter/meter.hpp"

namespace moss::synth {
namespace {

const std::filesystem::path baked_data = POCKETMOSS_BAKED_DATA;
const std::string house_music = "sound/menu_snd.ogg";
const std::set<std::string> music{"sound/actions_snd.ogg", house_music, "race_sfx/race_music.ogg"};
const std::string engine = "race_sfx/jeep_engine_snd.ogg";
const std::string silence = "sfx/empty_snd.ogg";
const std::string pet_folder = "character_green/";

/// The gain at which the game plays a sound, where it is not 1.
double game_gain(const std::string& path) {
  constexpr double flying_items = 0.3;
  constexpr double need_lines = 0.6;
  constexpr double animation_events = 0.5;
  if (path.starts_with("sfx/coin_") || path.starts_with("sfx/food_")) return flying_items;
  // This folder lies inside the next one, so it must be tested first, or its sounds would get the
  // gain of animation events.
  if (path.starts_with("character_green/af_actual/sounds/")) return need_lines;
  if (path.starts_with("character_green/af_actual/")) return animation_events;
  return 1;
}

double steps(double count) {
  // There are 30 steps to a second: 1.5 steps are 0.05 s and 15 steps are 0.5 s.
  return count / 30;
}

/// Coins and food fly as a flight: each item sounds as it leaves and as it lands.
struct Flight {
  std::string departure;
  std::string arrival;
  int items;
  double seconds_between;
  double seconds_flying;
};

/// A payout's coins leave every 1.5 steps and land 15 steps later; food flies alone from the fridge.
const std::vector<Flight> flights{{"sfx/coin_out.ogg", "sfx/coin_in.ogg", 5, steps(1.5), steps(15)},
                                  {"sfx/food_out.ogg", "sfx/food_in.ogg", 1, 0, steps(15)}};

Samples decode(const std::string& path) {
  return read_sound(baked_data / path);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // The list must not be empty. Of four values, the second and third are averaged.
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Baked {
  std::string path;
  SoundFigures figures;
  double played = 0;  ///< LUFS, as the game plays it.
};

/// Every baked sound, measured once, and the table of them printed for review.
class BakedSounds : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const std::string& path : files_below(baked_data)) {
      if (!path.ends_with(".ogg")) continue;
      const SoundFigures figures = measure_sound(decode(path));
      // The gain becomes decibels and is added to the loudness: 0.5 takes off about 6 dB, and 0.3
      // about 10.5.
      baked_.push_back({path, figures, figures.lufs + 20 * std::log10(game_gain(path))});
    }
    for (const Flight& flight : flights) {
      Samples heard;
      // Five coins leave at 0, 0.05, 0.1, 0.15 and 0.2 s and land from 0.5 to 0.7 s. They are
      // mixed into one signal because the player hears them together, not one by one.
      for (int item = 0; item < flight.items; ++item) {
        const double leaves = item * flight.seconds_between;
        mix_into(heard, decode(flight.departure), leaves, game_gain(flight.departure));
        mix_into(heard, decode(flight.arrival), leaves + flight.seconds_flying, game_gain(flight.arrival));
      }
      for (const std::string& path : {flight.departure, flight.arrival}) {
        // The departure and the arrival both get the loudness of the whole flight in place of
        // their own. The table has to be complete by now: find() throws for a path that is not in
        // it, and its reference would not outlive a growing vector.
        find(path).played = integrated_loudness(heard);
      }
    }
    std::cout << table_heading() << fmt::format(" {:>7}\n", "played");
    for (const Baked& sound : baked_) {
      std::cout << table_row(sound.path, sound.figures) << fmt::format(" {:>7.1f}\n", sound.played);
    }
  }

  static Baked& find(const std::string& path) {
    const auto found =
        std::find_if(baked_.begin(), baked_.end(), [&](const Baked& b) { return b.path == path; });
    if (found == baked_.end()) throw std::runtime_error(path + " is not baked");
    return *found;
  }

  static std::vector<const Baked*> effects() {
    std::vector<const Baked*> found;
    for (const Baked& sound : baked_) {
      // The silent sound would fail any test of loudness, and music has limits of its own. The
      // engine counts as an effect.
      if (!music.contains(sound.path) && sound.path != silence) found.push_back(&sound);
    }
    return found;
  }

  // A plain function pointer is enough, since the lambdas passed in capture nothing.
  static double median_of_effects(double (*figure)(const Baked&)) {
    std::vector<double> values;
    for (const Baked* sound : effects()) values.push_back(figure(*sound));
    return median(values);
  }

  static inline std::vector<Baked> baked_;
};

/// The jump from the last sample to the first, against the steepest step near them.
void expect_no_seam(const Samples& samples) {
  constexpr std::size_t near = 200;
  float steepest = 0;
  // Compares neighbours among the first 200 and the last 200 samples, so a sound needs at least
  // that many. In a loop, a jump no steeper than the wave's own steps does not stand out as a
  // click.
  for (std::size_t i = 1; i < near; ++i) {
    const std::size_t back = samples.size() - i;
    steepest = std::max(
        {steepest, std::abs(samples[i] - samples[i - 1]), std::abs(samples[back] - samples[back - 1])});
  }
  EXPECT_LT(std::abs(samples.front() - samples.back()), steepest + 0.002);
}

void expect_clean_ends(const Samples& samples) {
  // A sound that is played once starts from silence and falls back to it, so a sample far from
  // zero at either end would click.
  EXPECT_LT(std::abs(samples.front()), 0.02);
  EXPECT_LT(std::abs(samples.back()), 0.005);
}

TEST_F(BakedSounds, AreCleanAndNeverPassTheCeiling) {
  for (const Baked& sound : baked_) {
    SCOPED_TRACE(sound.path);
    const Samples samples = decode(sound.path);
    EXPECT_LT(sound.figures.peak, -3);
    // Works both ways: the silent sound must be below -40, and no other sound may be.
    EXPECT_EQ(sound.figures.lufs < -40, sound.path == silence);
    // The mean shows a constant offset of the wave. Starting the sum from 0.0 keeps it in double
    // precision.
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.003);
    (sound.path == engine || music.contains(sound.path) ? expect_no_seam : expect_clean_ends)(samples);
  }
  // Without this, a folder with few or no sounds would pass the loop above.
  EXPECT_GT(baked_.size(), 200U);
}

TEST_F(BakedSounds, EffectsAreLoudAndNoneIsLostBesideTheOthers) {
  constexpr double few_decibels = 6;
  EXPECT_GE(median_of_effects([](const Baked& sound) { return sound.figures.lufs; }), -20);
  const double usual = median_of_effects([](const Baked& sound) { return sound.played; });
  for (const Baked* sound : effects()) {
    // The figure as played is compared, so a sound that the game turns down has to be baked louder
    // to stay within reach of the rest.
    EXPECT_NEAR(sound->played, usual, few_decibels) << sound->path;
  }
}

TEST_F(BakedSounds, MusicIsLongSeamlessAndStaysBehindTheEffects) {
  constexpr double three_minutes = 180;
  const double effects_played = median_of_effects([](const Baked& sound) { return sound.played; });
  for (const std::string& path : music) {
    SCOPED_TRACE(path);
    const Baked& sound = find(path);
    EXPECT_GE(sound.figures.seconds, path == house_music ? three_minutes : 30);
    EXPECT_GE(sound.played, -30);
    // The stricter limit holds: if effects are played at -16, music may reach -24, not -22; if
    // they are played at -20, it may reach only -26.
    EXPECT_LE(sound.played, std::min(-24.0, effects_played - 6));
    const Samples samples = decode(path);
    // Looks at one second after another for a gap in the music. The loop ends when a second or
    // less is left, so the iterator never passes the end.
    for (auto second = samples.begin(); samples.end() - second > sample_rate; second += sample_rate) {
      ASSERT_GT(peak(Samples(second, second + sample_rate)), from_decibels(-40));
    }
  }
}

TEST_F(BakedSounds, NoiseAndMetalAreBrightButNothingIsShrill) {
  constexpr double bright = 0.0001;  // The duller peers' median above 8 kHz.
  constexpr double shrill = 0.03;    // Few of the peers' effects have more than this above 8 kHz.
  constexpr double soft = 0.001;     // For the music, of long tones.
  std::vector<double> besides_the_pet;
  for (const Baked* sound : effects()) {
    EXPECT_LT(sound->figures.above_8k, shrill) << sound->path;
    // The pet's sounds must not be shrill either, but they do not count towards the brightness of
    // the others.
    if (!sound->path.starts_with(pet_folder)) besides_the_pet.push_back(sound->figures.above_8k);
  }
  EXPECT_GT(median(besides_the_pet), bright);
  for (const std::string& path : music) EXPECT_LT(find(path).figures.above_8k, soft) << path;
}

TEST_F(BakedSounds, TheEngineIsHeardOnAPhoneAtEverySpeed) {
  constexpr double phone_speaker_hertz = 300;
  constexpr double fastest_pitch = 2.5;
  const Samples samples = decode(engine);
  // The car plays it from its own pitch up to two and a half times that: every frequency rises with it.
  for (double pitch = 1; pitch <= fastest_pitch; pitch += 0.25) {
    // What is heard at 300 Hz lies lower in the file: at pitch 2.5 it is 300 / 2.5 = 120 Hz. The
    // share can only grow as that limit falls, so pitch 1 is the hardest case.
    EXPECT_GE(share_above(samples, phone_speaker_hertz / pitch), 0.3) << "at pitch " << pitch;
  }
}

}  // namespace
}  // namespace moss::synth
