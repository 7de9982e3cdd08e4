#include "race/race_test.hpp"

#include <set>

#include "pet_home/pet/new_green_character.hpp"
#include "playtest/race_driver.hpp"
#include "race/flow/pause.hpp"
#include "race/hud/finish_panels.hpp"
#include "race/track/pickups.hpp"
#include "services/app/race_music.hpp"

namespace moss {
namespace {

using testing::Contains;

constexpr int level_count = 5;

class RaceJourney : public RaceTest {
 protected:
  void enter_from_the_selection() {
    launch_in(rm_select_mini_game);
    tap_dialog_button("btn_mini_games_race");
    wait_for_room(rm_race);
  }

  /// Taps its way to the finish dialog, and gives the steps from "go" to the line.
  int win() {
    wait_for_go();
    RaceDriver driver(session());
    int steps = 0;
    for (; driver.is_racing() && steps < seconds(120); ++steps) driver.step();
    step_until([&] { return is_open("race_finish"); }, seconds(2));
    return steps;
  }

  void pause() {
    tap_button(the<BtnPause>());
    ASSERT_TRUE(is_open("pause"));
  }

  auto loads(int level) { return Contains("load map " + level_file_name(level)); }
  double music_gain() { return game().fields<RaceMusic>().rase_music_sound.gain(); }
};

TEST_F(RaceJourney, TapsAloneWinEveryLevelInTurnAndThenTheFirstAgain) {
  enter_from_the_selection();
  std::set<std::string> kinds;
  for (int level = 1; level <= level_count; ++level) {
    SCOPED_TRACE(level);
    EXPECT_THAT(take_log(), loads(level));
    for (const LevelPiece& piece : world().all<LevelPiece>()) kinds.insert(piece.type_name());
    const int tickets = count<SpTicket>();
    const int coins = stored_coins(game());

    EXPECT_THAT(win(), testing::AllOf(testing::Ge(seconds(45)), testing::Le(seconds(75))));
    const int collected = the<RaceDlgTicket>().cnt;
    EXPECT_GT(collected, tickets * 0.9) << "the tickets lie where the car can get them";
    EXPECT_EQ(stored_coins(game()), coins + std::lround(collected / 5.0));
    tap_dialog_button("pause_btn_play_finish");
  }
  EXPECT_THAT(take_log(), loads(1));
  EXPECT_EQ(stored("races_count"), level_count);
  EXPECT_EQ(kinds.size(), 19) << "between them the levels hold every kind of piece";
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());

  pause();
  tap_dialog_button("pause_btn_restart");
  EXPECT_THAT(take_log(), loads(1));
}

TEST_F(RaceJourney, AChildWhoNeverTapsFinishesTheFirstLevelAndCheersThePetUp) {
  launch_in(rm_house);
  the<NewGreenCharacter>().needs[NeedKind::boredom] = 9000;
  step();
  go_to(rm_race);
  step_until([&] { return is_open("race_finish"); }, seconds(80));

  tap_dialog_button("pause_btn_home_finish");
  wait_for_room(rm_house);
  EXPECT_LT(the<NewGreenCharacter>().needs[NeedKind::boredom], 5000);
  EXPECT_EQ(stored("races_count"), 0);
}

TEST_F(RaceJourney, ALostRacePaysNothingAndCanOnlyBeTriedAgain) {
  launch_in(rm_select_mini_game);
  race_fields(game()).race_cur_map = level_count;
  go_to(rm_race);
  const int coins = stored_coins(game());
  step_until([&] { return is_open("race_lose"); });
  tap({game().view.view_x + 5, 300});
  press_key(Key::back);
  EXPECT_GT(stored("tickets"), 0);
  take_log();

  tap_dialog_button("pause_btn_restart_lose");
  EXPECT_THAT(take_log(), loads(level_count));
  EXPECT_EQ(lives(), 5);
  EXPECT_EQ(stored("tickets"), 0);
  EXPECT_EQ(stored_coins(game()), coins);
  EXPECT_EQ(stored("races_count").value_or(0), 0);
}

TEST_F(RaceJourney, APauseHoldsTheCountdown) {
  enter_race();
  step(70);
  press_key(Key::back);
  const Rect camera = world_camera(world());
  step(seconds(10));
  EXPECT_TRUE(is_open("pause"));
  EXPECT_EQ(world_camera(world()), camera);

  press_key(Key::back);
  EXPECT_NEAR(step_until([&] { return !world().exists<RaceStartTimer>(); }), 135 - 70 - 2, 1);
}

TEST_F(RaceJourney, APauseHoldsAndSilencesTheRaceUntilATapOutside) {
  enter_from_the_selection();
  drive_to(6000);
  car().boost();
  pause();
  const double paused_x = car().x;
  const int boost_left = car().boost_time;
  step(seconds(5));
  EXPECT_EQ(car().x, paused_x);
  EXPECT_EQ(car().boost_time, boost_left);
  EXPECT_EQ(car().engine_sound().gain() + music_gain(), 0);

  tap({game().view.view_x + 5, 300});
  EXPECT_GT(car().x, paused_x);
  EXPECT_EQ(car().engine_sound().gain() + music_gain(), 2);
}

TEST_F(RaceJourney, HomeAfterARestartIsTheSelectionEvenFromTheHouse) {
  launch_in(rm_house);
  go_to(rm_race);
  pause();
  tap_dialog_button("pause_btn_restart");
  step(5);
  pause();
  tap_dialog_button("pause_btn_home");
  wait_for_room(rm_select_mini_game);
  EXPECT_FALSE(game().audio.is_playing("race_sfx/jeep_engine_snd.ogg"));
}

}  // namespace
}  // namespace moss
