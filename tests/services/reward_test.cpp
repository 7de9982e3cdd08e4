#include "core/rooms/room_change.hpp"
#include "services/ads/btn_show_reward.hpp"
#include "services/ads_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

class RewardRun : public AdsTest {
 public:
  int paid = 0;
  RoomId paid_in;

  // The callback keeps a pointer to the fixture, which outlives the game's use of it within a
  // test.
  Callback pay() {
    return [this] {
      ++paid;
      paid_in = room();
    };
  }
  // Leaves the run covered and waiting, with no reply on its way. What happens next depends on the
  // replies a test sends, or on the timeout.
  void start_silent_run() {
    silence_sdk();
    launch_in(rm_menu);
    show_reward(game(), pay());
    wait_until_covered();
  }
};

TEST_F(RewardRun, AWatchedVideoPaysOnceBackInTheParkedRoom) {
  launch_in(rm_house);
  wait_for_video_load();
  const Handle<Dlg> dialog = ins_dlg(game(), "no_inet");
  take_events();

  show_reward(game(), pay());
  // The second request comes while the first is under way and must be dropped, which leaves one
  // payment and a stored count of 1.
  show_reward(game(), pay());
  wait_for_full_screen_ad();
  EXPECT_EQ(room(), rm_reward);
  wait_out_break();

  EXPECT_EQ(paid, 1);
  EXPECT_EQ(paid_in, rm_house);
  // The dialog is the same instance as before the video, so the house was kept and not built anew.
  // room_pre likewise shows no trace of the detour.
  EXPECT_TRUE(dialog);
  EXPECT_EQ(game().globals.room_pre, rm_menu);
  EXPECT_EQ(stored("reward_cnt_all"), 1);
  EXPECT_THAT(take_events("~ads"),
              ElementsAre("other ~ads 2 1", "other ~ads start 2", "other ~ads finish 2"));

  go_to(rm_menu);
  go_to(rm_house);
  EXPECT_FALSE(dialog) << "The room is parked only for the video.";
}

TEST_F(RewardRun, TheRewardCountsUntilTheRunHasReturned) {
  start_silent_run();
  // The close is sent ahead of the reward, and the reward must still count.
  post_reply("reward", "close");
  reply("reward", "congrat");
  EXPECT_EQ(paid, 1);
  wait_out_break();

  show_reward(game(), pay());
  wait_until_covered();
  // A show that fails sends the run back, so the reward arriving after it finds nobody to pay and
  // the total stays at 1.
  reply("reward", "show", 0);
  reply("reward", "congrat");
  wait_out_break();
  EXPECT_EQ(paid, 1);
  EXPECT_THAT(take_events("after_reward 2"), testing::SizeIs(1));
}

TEST_F(RewardRun, AVideoThatNeverComesEndsInADialogThatCanBeSeenAndClosed) {
  start_silent_run();
  const Size middle = options.size / 2;
  // The colour of the bare curtain is kept for comparison. If the dialog were drawn beneath the
  // curtain, the pixel would not change.
  const Color curtain = color_at(screenshot(), middle);
  step_until([&] { return is_dialog_open(game(), "no_inet"); }, seconds(15));
  EXPECT_NE(color_at(screenshot(), middle), curtain);

  tap_button(*the<Dlg>().ist);
  wait_out_break();
  EXPECT_EQ(room(), rm_menu);
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardRun, ARewardAfterTheTimeoutStillCounts) {
  start_silent_run();
  // The wait is over and the dialog is due, but a late reward is still paid, and the finish is
  // reported only once.
  step(seconds(15));
  reply("reward", "congrat");
  EXPECT_EQ(paid, 1);
  EXPECT_THAT(take_events("~ads finish"), testing::SizeIs(1));
}

TEST_F(RewardRun, TheDevelopersBuildPaysAfterTwoSecondsUnlessShiftIsHeld) {
  options.os = Os::desktop;
  launch_in(rm_menu);
  show_reward(game(), pay());
  EXPECT_EQ(step_until([&] { return paid == 1; }), seconds(2));
  wait_out_break();

  show_reward(game(), pay());
  input().key_down(Key::shift);
  step(seconds(2));
  EXPECT_TRUE(is_dialog_open(game(), "no_inet"));
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardRun, ARoomChangeInTheSameStepLeavesNoRoomParked) {
  silence_sdk();
  launch_in(rm_menu);
  const Handle<Dlg> dialog = ins_dlg(game(), "no_inet");
  show_reward(game(), pay());
  // The room changes before the run has taken a step. Both the run and the dialog must go with the
  // old room, or it would stay parked.
  go_to(rm_language);
  EXPECT_EQ(count<Reward>(), 0);
  EXPECT_FALSE(dialog);

  fade_to_room(game(), rm_menu);
  // A request made while a fade is under way starts no run.
  show_reward(game(), pay());
  EXPECT_EQ(count<Reward>(), 0);
  wait_for_room(rm_menu);
}

TEST_F(RewardRun, TheButtonWaitsHiddenForAVideoWhileItsNeighbourTakesTheMiddle) {
  launch_in(rm_menu);
  game().platform.ads.show_rewarded();  // Uses up the video, if there is one yet.
  // With no video loaded the button hides, and its neighbour moves half its own width to the
  // right. It returns to 200 once a video is ready.
  ads().close();
  auto& neighbour = instance_create<BtnClose>(game(), {200, 300}, -99);
  auto& button = instance_create<BtnShowReward>(game(), {304, 300}, -99);
  button.neighbour = neighbour;
  button.on_reward = pay();
  step();
  EXPECT_FALSE(button.visible || button.mt_enable);
  EXPECT_EQ(neighbour.x, 200 + neighbour.sprite()->width() / 2);

  EXPECT_EQ(step_until([&] { return button.visible; }), seconds(3));
  EXPECT_EQ(neighbour.x, 200);
  tap_button(button);
  wait_out_break();
  EXPECT_EQ(paid, 1);

  // The button takes its neighbour with it when it goes.
  button.destroy();
  EXPECT_FALSE(neighbour.is_alive());
}

/// The child and the SDK do their worst; then both fall quiet, but for closing what asks to be closed.
TEST_F(RewardRun, NoOrderOfRepliesAndPressesStrandsTheGame) {
  silence_sdk();
  launch_in(rm_menu);
  // A fixed seed gives the same sequence each time, so a failing round can be repeated.
  Random dice(7);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    go_to(rm_language);
    // Belongs to this room, so it lives on elsewhere only if the room is parked. The last check of
    // the round relies on that.
    const Handle<Btn> witness = instance_create<Btn>(game(), {0, 0});
    for (int move = 0; move < 80; ++move) {
      switch (dice.integer(0, 24)) {
        case 0:
        // Each request has a counter of its own, shared by all copies of its callback, so paying
        // one request twice is caught.
        case 1: show_reward(game(), [times = std::make_shared<int>()] { EXPECT_EQ(++*times, 1); }); break;
        case 2: go_home_through_ad_break(game()); break;
        case 3: input().key_down(Key::back); break;
        case 4: input().key_up(Key::back); break;
        case 5: session().touch_down(dice.integer(0, 4), {dice.real(150, 850), dice.real(100, 200)}); break;
        case 6: input().release_all(); break;
        case 7:
        case 8:
          post_reply(dice.choose({"reward", "inter"}), dice.choose({"load", "show", "close", "congrat"}),
                     dice.integer(0, 1));
          break;
        case 9:
          if (dice.integer(0, 5) == 0) fade_to_room(game(), rm_menu);
          break;
        default: step();
      }
      ASSERT_LE(count<Reward>(), 1);
      ASSERT_LE(count<WinEnd>(), 1);
    }

    input().release_all();
    step(2);
    // One closing may bring up another window, so this goes on until no dialog and no run is left.
    step_until([&] {
      close_dlg(game());
      return count<WinEnd>() + count<Reward>() + count<Dlg>() == 0;
    });
    step(seconds(1));
    ASSERT_NE(room(), rm_reward);
    ASSERT_FALSE(game().audio.is_paused());
    ASSERT_FALSE(world().is_room_persistent());
    // A visible button with mt_enable off would be one that was put to sleep and never woken.
    ASSERT_FALSE(world().find<Btn>([](const Btn& button) { return button.visible && !button.mt_enable; }));
    ASSERT_TRUE(!witness || room() == rm_language) << "The room is still parked.";
  }
  // Guards against rounds that pass only because hardly any video was ever finished.
  EXPECT_GT(stored("reward_cnt_all"), 20);
}

}  // namespace
}  // namespace moss
