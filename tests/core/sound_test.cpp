/*
 * Checks which sounds start under the player's settings and when a stream reports its end. Streams
 * are timed by counting game steps until their callback, so that runs with sound, without it and
 * while stalled can be compared. The other tests cover streams that are cut off and files that are
 * not there.
 */
#include "core/sound/sound.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/sound/fsnd.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

constexpr std::string_view jingle = "sound/snd_start_logo.ogg";

class Sound : public GameTest {
 protected:
  int steps_to_callback(int post_delay = 0, const Callback& meanwhile = {}) {
    bool ended = false;
    // The callback writes to a local of this method, so the wait below has to last until it has
    // run.
    sndPlay(game(), jingle, {.on_end = [&] { ended = true; }, .post_delay = post_delay});
    meanwhile();
    return step_until([&] { return ended; });
  }
};

TEST_F(Sound, TheSettingsDecideWhatPlays) {
  launch_bare();
  ud_set(game(), "music", 0);
  EXPECT_FALSE(snd(game(), menu_snd));
  const Voice effect = snd(game(), jingle);
  EXPECT_TRUE(effect.is_playing());
  ss_stop(game());
  EXPECT_FALSE(effect.is_playing());

  ud_set(game(), "sound", 0);
  EXPECT_FALSE(snd(game(), fx_button));
  // With sound off a stream still runs, at gain 0, since its callback has to come after the usual
  // length. A plain effect is not started at all.
  EXPECT_EQ(sndPlay(game(), jingle)->sound.gain(), 0);
}

TEST_F(Sound, CallsBackAtTheEndWithOrWithoutSoundAndWhenItStalls) {
  launch_bare();
  const int length = steps_to_callback();
  EXPECT_GT(length, seconds(1));
  EXPECT_EQ(steps_to_callback(30), length + 30);
  ud_set(game(), "sound", 0);
  EXPECT_EQ(steps_to_callback(), length);
  // A paused stream is given up after 10 steps, and the delay of 30 is not waited for.
  EXPECT_EQ(steps_to_callback(30, [&] { game().audio.pause_all(); }), 10);
}

TEST_F(Sound, ADialogOrTheRoomsEndSilencesAStreamWithoutItsCallback) {
  launch_bare();
  const SoundRequest request{.on_end = [] { FAIL() << "called back"; }};
  sndPlay(game(), jingle, request);
  ins_dlg(game(), "plain");
  EXPECT_FALSE(game().audio.is_playing(jingle));

  sndPlay(game(), jingle, request);
  go_to(rm_bare);
  EXPECT_FALSE(game().audio.is_playing(jingle));
  // Runs on so that a callback still pending would fire and fail the test.
  step(seconds(5));
}

TEST_F(Sound, AMissingFileCallsBackAtOnceAndGetsAPlaceholderOnlyInsideTheProject) {
  const TempFolder project;
  options.os = Os::desktop;
  options.project = project.path();
  launch_bare();

  int calls = 0;
  // Taken from datafiles, the second path climbs to the project folder itself, and the third is
  // absolute, so neither may leave a file. All three callbacks come without a single step.
  for (const std::string& file : {std::string("sfx/new.ogg"), std::string("sfx/../../out.ogg"),
                                  (project.path() / "absolute.ogg").string()}) {
    EXPECT_FALSE(sndPlay(game(), file, {.on_end = [&] { ++calls; }}));
  }
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(exists(project.path() / "datafiles/sfx/new.ogg"));
  EXPECT_FALSE(exists(project.path() / "out.ogg"));
  EXPECT_FALSE(exists(project.path() / "absolute.ogg"));
}

}  // namespace
}  // namespace moss
