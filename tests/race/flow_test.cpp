/*
 * Follows a race from its countdown to the finish or the loss, then through the dialogs, the horn
 * and the pause room. Most tests place objects on the track, step until something appears or
 * vanishes, and compare the steps taken. Rewards are checked in the stored values as well as in
 * what the dialog shows.
 */
#include "race/flow/pause.hpp"
#include "race/flow/room_swap_pause.hpp"
#include "race/hud/finish_panels.hpp"
#include "race/hud/klakson.hpp"
#include "race/hud/ticket_counter.hpp"
#include "race/race_test.hpp"

namespace moss {
namespace {

using testing::Contains;
using testing::ElementsAre;

using RaceFlow = RaceTest;

TEST_F(RaceFlow, TheCountdownHonksFourTimesWhileTheCarWaits) {
  enter_race();
  std::vector<int> horns;
  int steps = 0;
  while (world().exists<RaceStartTimer>()) {
    ++steps;
    // A touch on every tenth step tries to make the car jump. It is lifted after the step, and the
    // missing jump sound below shows that it had no effect.
    if (steps % 10 == 0) session().touch_down(0, screen_centre);
    step();
    input().touch_up(0);
    // The sounds are taken in each step, so a horn is noted with the exact step it began in.
    for (const std::string& sound : take_sounds()) {
      if (sound == horn_sound(0)) horns.push_back(steps);
      EXPECT_NE(sound, "race_sfx/snd_jump_button.ogg");
    }
    if (steps == 15) {
      EXPECT_NEAR(world_camera(world()).width(), game().view.game_width, 0.01);
    }
  }
  EXPECT_THAT(horns, ElementsAre(30, 60, 90, 120));
  EXPECT_EQ(steps, 135);
  EXPECT_NEAR(car().x, car_start.x, 5);
  EXPECT_NEAR(world_camera(world()).width(), 1.5 * game().view.game_width, 1);
}

TEST_F(RaceFlow, ARestartNeverFlashesWhite) {
  options.size = {320, 180};
  options.draw = true;
  enter_race();
  step(5);
  press_key(Key::r);
  for (int frame = 0; frame < 5; ++frame) {
    const Image screen = screenshot();
    // Looks at one colour byte near the top edge, which would be 255 in a white frame.
    EXPECT_LT(screen.bytes[screen.offset({110, 2})], 250) << "frame " << frame;
  }
}

TEST_F(RaceFlow, TheFinishStopsTheCarCountsTheRaceAndOpensItsDialog) {
  race_on({object("finish", cruising_x, 280)});
  step_until([&] { return !world().exists<BtnPause>(); });
  // Counts cannot be negative, so a sum of zero means that each of the four is gone.
  EXPECT_EQ(count<TicketCounter>() + count<LifeController>() + count<RaceLife>() + count<Klakson>(), 0);
  car().damage();
  EXPECT_EQ(car().look.blend, colors::white);

  EXPECT_EQ(step_until([&] { return !car().auto_move; }), 5);
  EXPECT_EQ(stored("races_count"), 1);
  // The wait goes on from the one above, so the dialog opens 50 steps after the pause button
  // vanished.
  EXPECT_EQ(step_until([&] { return is_open("race_finish"); }), 45);
  tap({game().view.view_x + 5, 300});
  press_key(Key::back);
  EXPECT_TRUE(is_open("race_finish"));
  EXPECT_EQ(car().engine_sound().gain(), 0);
}

TEST_F(RaceFlow, ALostCarThatSlidesOverTheLineHasStillLost) {
  race_on({object("finish", cruising_x, 280)});
  drive_to(cruising_x - 150);
  // More hits than the car has lives. The extra one must not open a second dialog.
  for (int hit = 0; hit < 6; ++hit) car().damage();
  step(seconds(3));
  // Makes sure that the car really slid past the finish, or the checks below would prove nothing.
  ASSERT_GT(car().front_wheel().x, cruising_x);
  EXPECT_EQ(count<Dlg>(), 1);
  EXPECT_TRUE(is_open("race_lose"));
  EXPECT_FALSE(stored("races_count"));
  EXPECT_EQ(race_fields(game()).mini_game_lifes, 19);
  EXPECT_EQ(car().engine_sound().gain(), 1);
}

TEST_F(RaceFlow, FiveTicketsMakeACoin) {
  launch_bare();
  // Tickets divided by five are rounded to the nearest coin: 7 gives 1.4 and pays 1, while 8 gives
  // 1.6 and pays 2.
  for (const auto& [tickets, coins] : {std::pair{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {13, 3}}) {
    set_stored("coins", 10);
    set_stored("tickets", tickets);
    ins_dlg(game(), "race_finish");
    // The coins are paid and the tickets spent as soon as the dialog opens. The counting that
    // follows is for show.
    EXPECT_EQ(stored("coins"), 10 + coins);
    EXPECT_EQ(stored("tickets"), 0);
    EXPECT_EQ(the<RaceDlgTicket>().cnt, tickets);

    // One ticket is counted off in 10 steps, after a lead of 50. The coin display ends on the
    // unrounded share, such as 0.6 for 3 tickets.
    step(50 + 10 * tickets);
    EXPECT_EQ(the<RaceDlgTicket>().cnt, 0);
    EXPECT_NEAR(the<RaceDlgCoin>().cnt, tickets / 5.0, tolerance);
    close_dlg(game());
  }
}

TEST_F(RaceFlow, TheFinishSavesThePaidCoinsWithTheTicketsSpent) {
  race_on({object("ticket", cruising_x), object("finish", cruising_x + 1000, 280)});
  set_stored("coins", 10);
  // With the one lying on the track this makes 13, and 2.6 rounds to the 3 coins expected after
  // the relaunch.
  set_race_tickets(game(), 12);
  step_until([&] { return is_open("race_finish"); });
  quit();
  launch_bare();
  EXPECT_EQ(stored("coins"), 10 + 3);
  EXPECT_EQ(stored("tickets"), 0);
  EXPECT_EQ(stored("races_count"), 1);
}

TEST_F(RaceFlow, TheHornSoundsOneAtATimeAndNeverJumps) {
  race_on();
  Klakson& horn = the<Klakson>();
  const SpritePtr up = horn.sprite();
  take_sounds();
  touch_down(horn.position());
  EXPECT_NE(horn.sprite(), up);
  touch_up();
  touch_down(horn.position());
  // The horn is still sounding, so the second touch does not even press it.
  EXPECT_EQ(horn.sprite(), up);
  touch_up();
  EXPECT_THAT(take_sounds(), ElementsAre(testing::StartsWith("race_sfx/klakson_snd/clacson_")));

  step(seconds(4));
  tap(horn);
  // One sound and no more: a jump would have added its own.
  EXPECT_THAT(take_sounds(), testing::SizeIs(1));
}

// Each test starts in the pause room of a race on level 2 and leaves it by a different button.
class RoomSwapPause : public RaceTest {
 protected:
  void SetUp() override {
    enter_race(2);
    wait_for_go();
    step(30);
    paused_x = car().x;
    pause_via_room(game());
    step(30);
    ASSERT_EQ(room(), rm_pause);
    // Drops the entries of the first map load, so that a later one can be put down to the restart.
    take_log();
  }

  // Whichever way was taken, no pause object may remain and the room must have stopped being
  // persistent.
  void TearDown() override {
    EXPECT_EQ(count<Pause>(), 0);
    EXPECT_FALSE(world().is_room_persistent());
  }

  double paused_x = 0;
};

TEST_F(RoomSwapPause, DrivesOnWhereItStood) {
  tap_dialog_button("pause_btn_back");
  // Compared exactly: the room was kept as it stood, and the car has not moved meanwhile.
  EXPECT_EQ(car().x, paused_x);
  drive_to(paused_x + 500);
  EXPECT_EQ(car().engine_sound().gain(), 1);
}

TEST_F(RoomSwapPause, RestartsTheSameLevel) {
  tap_dialog_button("pause_btn_restart");
  wait_for_room(rm_race);
  EXPECT_THAT(take_log(), Contains("load map maps/map_02_buffer.txt"));
}

TEST_F(RoomSwapPause, GoesHome) {
  tap_dialog_button("pause_btn_home");
  wait_for_room(rm_select_mini_game);
}

}  // namespace
}  // namespace moss
