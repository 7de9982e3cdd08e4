#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "bake/files.hpp"
#include "bake/sound/signal.hpp"
#include "runtime/audio/ogg_reader.hpp"

namespace moss::synth {
namespace {

const std::filesystem::path baked_data = POCKETMOSS_BAKED_DATA;
const std::set<std::string> music{"sound/actions_snd.ogg", "sound/menu_snd.ogg", "race_sfx/race_music.ogg"};
const std::string engine = "race_sfx/jeep_engine_snd.ogg";

Samples decode(const std::string& path) {
  const auto reader = OggReader::open(baked_data / path);
  if (!reader) throw std::runtime_error(path + " cannot be played");
  const std::vector<std::int16_t> whole = reader->read(reader->frames());
  Samples samples(whole.begin(), whole.end());
  amplify(samples, 1.0 / 32768);
  return samples;
}

/// The jump from the last sample to the first, against the steepest step near them.
void expect_no_seam(const Samples& samples) {
  constexpr std::size_t near = 200;
  float steepest = 0;
  for (std::size_t i = 1; i < near; ++i) {
    const std::size_t back = samples.size() - i;
    steepest = std::max(
        {steepest, std::abs(samples[i] - samples[i - 1]), std::abs(samples[back] - samples[back - 1])});
  }
  EXPECT_LT(std::abs(samples.front() - samples.back()), steepest + 0.002);
}

void expect_clean_ends(const Samples& samples) {
  EXPECT_LT(std::abs(samples.front()), 0.02);
  EXPECT_LT(std::abs(samples.back()), 0.005);
}

TEST(BakedSounds, AreAudibleGentleAndFreeOfClicks) {
  int checked = 0;
  for (const std::string& path : files_below(baked_data)) {
    if (!path.ends_with(".ogg") || music.contains(path)) continue;
    SCOPED_TRACE(path);
    const Samples samples = decode(path);
    EXPECT_LT(peak(samples), from_decibels(-3));
    EXPECT_EQ(loudness(samples) < from_decibels(-40), path == "sfx/empty_snd.ogg");
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.003);
    (path == engine ? expect_no_seam : expect_clean_ends)(samples);
    ++checked;
  }
  EXPECT_GT(checked, 30);
}

TEST(BakedSounds, MusicIsLongSeamlessAndWellUnderTheEffects) {
  for (const std::string& path : music) {
    SCOPED_TRACE(path);
    const Samples samples = decode(path);
    EXPECT_GE(to_seconds(samples.size()), 30);
    EXPECT_LT(peak(samples), from_decibels(-3));
    EXPECT_LT(loudness(samples), from_decibels(-23));
    expect_no_seam(samples);
    for (auto second = samples.begin(); samples.end() - second > sample_rate; second += sample_rate) {
      ASSERT_GT(peak(Samples(second, second + sample_rate)), from_decibels(-40));
    }
  }
}

}  // namespace
}  // namespace moss::synth
