/*
 * Tests playback at two levels, with short tones encoded into a temporary package. The silent
 * output checks the bookkeeping: positions, pauses, priorities and which files start. The loopback
 * output renders the mix into samples, so that loudness, length and seams can be measured. Time
 * moves in steps of a thirtieth of a second: the audio is updated once, and for the loopback one
 * step of frames is then rendered. A change is therefore heard in a later render, not at the call.
 */
#include "runtime/audio/audio.hpp"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "bake/sound/ogg_encoder.hpp"
#include "runtime/audio/openal_backend.hpp"
#include "support/temp_folder.hpp"

namespace moss {
namespace {

using synth::Samples;

constexpr double tone_frequency = 300;  // Ten whole cycles a step.
constexpr int frames_per_step = OpenAlBackend::loopback_rate / 30;

// A sine at half of full scale. Files of one and four seconds hold 300 and 1200 whole cycles, so
// their ends meet without a jump when looped.
std::string tone(double seconds) {
  Samples samples(synth::to_samples(seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.5 * std::sin(synth::tau * tone_frequency * synth::to_seconds(i));
  }
  return synth::encode_ogg(samples);
}

class Sounds : public testing::Test {
 protected:
  Sounds() {
    // Shorter than one step, which lasts about 0.033 seconds.
    folder.write("blip.ogg", tone(0.01));
    folder.write("second.ogg", tone(1));
    folder.write("long.ogg", tone(4));
    // Starts with the Ogg signature, so looking at the first bytes is not enough to turn it down.
    folder.write("broken.ogg", "OggS and nothing more");
  }

  TempFolder folder;
  Package package{folder.path()};
};

class SilentAudio : public Sounds {
 protected:
  Audio audio{package, Audio::Output::silent};
};

TEST_F(SilentAudio, PositionRisesEveryStepAndEndsOnTime) {
  struct Case {
    const char* path;
    PlayOptions options;
    int steps;
  };
  // The steps are length / pitch * 30: one second at half pitch takes 60, and so do four seconds
  // at double pitch. A gain of zero does not hold a sound up. The blip lasts less than a step but
  // must still be playing after the first update, hence 2.
  for (const Case& each : {Case{"second.ogg", {}, 30}, Case{"second.ogg", {.gain = 0, .pitch = 0.5}, 60},
                           Case{"long.ogg", {.pitch = 2}, 60}, Case{"blip.ogg", {}, 2}}) {
    SCOPED_TRACE(each.path);
    const Voice voice = audio.play(each.path, each.options);
    for (int step = 1; step < each.steps; ++step) {
      const double before = voice.position();
      audio.update();
      ASSERT_GT(voice.position(), before) << "step " << step;
    }
    audio.update();
    EXPECT_FALSE(voice.is_playing());
    EXPECT_EQ(voice.position(), 0);
    // A voice that has ended still counts as true; that tells whether the sound was started, not
    // whether it is playing.
    EXPECT_TRUE(voice);
  }
}

TEST_F(SilentAudio, OnlyReadableFilesStartAndTheyAreKnownInAnyLetterCase) {
  std::vector<std::string> started;
  audio.on_play = [&](std::string_view path) { started.emplace_back(path); };
  EXPECT_FALSE(audio.play("missing.ogg"));
  EXPECT_FALSE(audio.play("broken.ogg"));
  audio.play("Second.ogg");
  audio.play("second.ogg");
  const Voice other = audio.play("long.ogg");
  // The callback gets the path as the caller spelt it, and is not called for files that fail to
  // start.
  EXPECT_EQ(started, (std::vector<std::string>{"Second.ogg", "second.ogg", "long.ogg"}));

  EXPECT_TRUE(audio.is_playing("SECOND.ogg"));
  audio.stop("SECOND.ogg");
  EXPECT_FALSE(audio.is_playing("second.ogg"));
  EXPECT_TRUE(other.is_playing());
}

TEST_F(SilentAudio, PauseHoldsOnlyWhatPlaysThen) {
  const Voice held = audio.play("second.ogg");
  audio.pause_all();
  // Pauses are not counted: after two of them a single resume has to be enough.
  audio.pause_all();
  const Voice later = audio.play("second.ogg");
  audio.update();
  EXPECT_TRUE(held.is_playing());
  EXPECT_EQ(held.position(), 0);
  EXPECT_GT(later.position(), 0);

  audio.resume_all();
  audio.update();
  EXPECT_GT(held.position(), 0);
}

TEST_F(SilentAudio, AwayEverySoundHoldsAndBackOnlyWhatTheGameHasPausedStaysHeld) {
  const Voice paused = audio.play("second.ogg");
  audio.update();
  audio.pause_all();  // As an advertisement does.
  const Voice playing = audio.play("second.ogg");
  const Voice just_started = audio.play("long.ogg");
  audio.set_away(true);
  audio.update();
  // Both were started before the time away but never updated, so they must not have moved at all.
  EXPECT_EQ(playing.position(), 0);
  EXPECT_EQ(just_started.position(), 0);

  audio.set_away(false);
  audio.update();
  EXPECT_GT(playing.position(), 0);
  EXPECT_GT(just_started.position(), 0);
  const double paused_at = paused.position();
  EXPECT_GT(paused_at, 0);
  audio.update();
  EXPECT_EQ(paused.position(), paused_at) << "the game's own pause outlasts the time away";
  audio.resume_all();
  audio.update();
  EXPECT_GT(paused.position(), paused_at);
}

TEST_F(SilentAudio, TheLowestPriorityGivesWay) {
  const Voice oldest = audio.play("second.ogg");
  const Voice weakest = audio.play("second.ogg", {.priority = 1});
  for (std::size_t i = 2; i < Audio::channel_count; ++i) audio.play("second.ogg");

  // With the channels full, a priority below all those playing is refused. The next sound, at the
  // default priority, takes the channel of the weakest and not that of the oldest.
  EXPECT_FALSE(audio.play("second.ogg", {.priority = 0}));
  EXPECT_TRUE(audio.play("second.ogg"));
  EXPECT_FALSE(weakest.is_playing());
  EXPECT_TRUE(oldest.is_playing());
}

TEST_F(Sounds, VoicesAndEmittersMayOutliveTheAudio) {
  // Held in an optional so that it can be destroyed while the emitter and the voice still exist;
  // calls on them must then do nothing harmful.
  std::optional<Audio> audio(std::in_place, package, OpenAlBackend::open_loopback());
  Emitter emitter(*audio);
  const Voice voice = emitter.play("long.ogg");
  audio->update();
  audio.reset();

  emitter.set_pitch(2);
  voice.set_gain(0);
  voice.stop();
  EXPECT_FALSE(voice.is_playing());
}

class HeardAudio : public Sounds {
 protected:
  /// What the left speaker plays in the next steps.
  Samples listen(int steps) {
    Samples left;
    for (int step = 0; step < steps; ++step) {
      audio.update();
      const Samples both = speaker->render(frames_per_step);
      // The rendered frames are interleaved stereo, so the even samples are the left channel.
      for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    }
    return left;
  }

  /// Once the mixer has settled on the last change.
  double level() {
    // The first step is thrown away because it may still contain the ramp from the old level. A
    // call thus moves playback on by two steps.
    listen(1);
    return synth::peak(listen(1));
  }

  // The limit keeps a sound that never ends from hanging the test. The first quiet step is
  // rendered too, but not counted.
  int steps_until_silent() {
    int steps = 0;
    while (steps < 1000 && synth::peak(listen(1)) > 0.1) ++steps;
    return steps;
  }

  explicit HeardAudio(bool held = false) : held_back(held) {}

  bool held_back;  ///< As a browser holds sounds back until the first touch.
  std::unique_ptr<OpenAlBackend> loopback = OpenAlBackend::open_loopback();
  // Ownership of the backend moves into the audio below, so this plain pointer is taken first and
  // is valid as long as the audio lives. The order of these members matters for that reason.
  OpenAlBackend* speaker = loopback.get();
  Audio audio{package, std::move(loopback), [this] { return !held_back; }};
};

class HeldBackAudio : public HeardAudio {
 protected:
  HeldBackAudio() : HeardAudio(true) {}

  /// Plays the file unheard for ten steps, along with a blip that ends meanwhile, and then lets sounds be
  /// heard. Gives the steps for which the file is then heard.
  int steps_heard_after_holding(const char* path) {
    const Voice ended = audio.play("blip.ogg");
    const Voice voice = audio.play(path);
    EXPECT_EQ(synth::peak(listen(10)), 0);
    EXPECT_FALSE(ended.is_playing());
    // Time goes on while sounds are held back: ten steps put the voice at a third of a second,
    // though nothing was heard.
    EXPECT_NEAR(voice.position(), 10.0 / 30, 1e-6);

    held_back = false;
    return steps_until_silent();
  }
};

TEST_F(HeldBackAudio, AStreamedSoundIsHeardFromWhereItHasGot) {
  // Four seconds are 120 steps, of which ten have passed unheard. Starting over from the beginning
  // would give 120 instead.
  EXPECT_NEAR(steps_heard_after_holding("long.ogg"), 120 - 10, 2);
}

TEST_F(HeldBackAudio, ASoundFromMemoryIsHeardFromWhereItHasGot) {
  EXPECT_NEAR(steps_heard_after_holding("second.ogg"), 30 - 10, 2);
}

TEST_F(HeardAudio, SoundsLastAsLongAsTheirFiles) {
  audio.play("second.ogg");
  EXPECT_NEAR(steps_until_silent(), 30, 1);
  audio.play("second.ogg", {.pitch = 2});
  EXPECT_NEAR(steps_until_silent(), 15, 1);
  audio.play("long.ogg");
  EXPECT_NEAR(steps_until_silent(), 120, 1);
}

TEST_F(HeardAudio, AGainSetAfterTheStartLetsNothingThrough) {
  const Voice voice = audio.play("second.ogg");
  // A sound does not reach the speaker before the next update, so a gain set between the two
  // applies from its first sample.
  EXPECT_EQ(synth::peak(speaker->render(frames_per_step)), 0);
  voice.set_gain(0);
  EXPECT_EQ(synth::peak(listen(3)), 0);
}

TEST_F(HeardAudio, PauseAndStopSilenceASound) {
  for (const char* path : {"second.ogg", "long.ogg"}) {
    const Voice voice = audio.play(path);
    const double full = level();
    EXPECT_GT(full, 0.2);
    audio.pause_all();
    EXPECT_LT(level(), 0.001);
    audio.resume_all();
    EXPECT_NEAR(level(), full, 0.02);
    voice.stop();
    EXPECT_LT(level(), 0.001);
  }
}

TEST_F(HeardAudio, AwayEverySoundFallsSilentAndBackItPlaysOnWhereItWas) {
  for (const char* path : {"second.ogg", "long.ogg"}) {
    const Voice voice = audio.play(path, {.loop = true});
    const double full = level();
    audio.set_away(true);
    EXPECT_LT(level(), 0.001) << path;
    const double position = voice.position();
    audio.set_away(false);
    EXPECT_NEAR(level(), full, 0.02) << path;
    // The two steps are those that measuring the level has just taken; the time spent away adds
    // nothing.
    EXPECT_NEAR(voice.position(), position + 2.0 / 30, 1e-6) << path;
    voice.stop();
  }
}

TEST_F(HeardAudio, LoopsHaveNoSeam) {
  for (const char* path : {"second.ogg", "long.ogg"}) {
    const Voice voice = audio.play(path, {.loop = true});
    listen(2);
    // Nine seconds, which pass the end of the long file twice and that of the short one several
    // times.
    const Samples heard = listen(270);
    // Needed because silence would pass the comparison below.
    ASSERT_GT(synth::peak(heard), 0.2);
    const std::size_t cycle = synth::to_samples(1 / tone_frequency);
    // A steady tone repeats after each cycle, so a click or gap at the join shows as a difference
    // from the sample one cycle earlier.
    for (std::size_t i = cycle; i < heard.size(); ++i) {
      ASSERT_NEAR(heard[i], heard[i - cycle], 0.04) << path << " at " << synth::to_seconds(i);
    }
    voice.stop();
  }
}

TEST_F(HeardAudio, AStreamCarriesOnAfterTheGameHasStalled) {
  audio.play("long.ogg", {.loop = true});
  listen(1);
  // Renders three seconds without an update, so the stream gets no new data from the game
  // meanwhile.
  speaker->render(90 * frames_per_step);
  EXPECT_GT(level(), 0.2);
}

TEST_F(HeardAudio, AnEmitterShapesItsSoundsAndTakesThemAlong) {
  std::optional<Emitter> engine(std::in_place, audio);
  const Voice voice = engine->play("second.ogg", {.loop = true});
  const double near = level();
  engine->set_position({5000, 0});
  EXPECT_LT(level(), near / 4);

  // Moving the listener to the emitter restores the full level, of which the gain then leaves
  // half.
  audio.set_listener({5000, 0});
  engine->set_gain(0.5);
  EXPECT_NEAR(level(), near / 2, 0.02);

  engine->set_pitch(3);
  const double before = voice.position();
  listen(1);
  // One step at triple pitch moves the position by 3 / 30 = 0.1 seconds. The loop has played for
  // too short a time to wrap round here.
  EXPECT_NEAR(voice.position() - before, 0.1, 1e-9);

  // Destroying the emitter silences even a looping sound that it started.
  engine.reset();
  EXPECT_LT(level(), 0.001);
}

}  // namespace
}  // namespace moss
