#include "core/sound/sound.hpp"
#include "services/app/app_globals.hpp"
#include "services/app/race_music.hpp"
#include "services/app/update_prompts.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Music : public GameTest {
 public:
  const Voice& race_music() { return game().fields<RaceMusic>().rase_music_sound; }
  // Lists the pieces in a fixed order, so a test that expects one name also fails when two pieces
  // sound at once.
  std::vector<std::string_view> playing() {
    std::vector<std::string_view> pieces;
    if (game().audio.is_playing(actions_snd)) pieces.emplace_back("menu");
    if (game().audio.is_playing(menu_snd)) pieces.emplace_back("house");
    if (race_music().is_playing()) pieces.emplace_back("race");
    return pieces;
  }
};

TEST_F(Music, EachRoomHasOnePieceWhichPlaysOnAcrossRoomsThatShareIt) {
  launch_in(rm_menu);
  EXPECT_THAT(playing(), ElementsAre("menu"));
  go_to(rm_race);
  EXPECT_THAT(playing(), ElementsAre("race"));
  go_to(rm_house);
  EXPECT_THAT(playing(), ElementsAre("house"));
  // Empties the list of sounds started so far. If menu_snd turns up after the next move, the piece
  // was started again instead of playing on.
  take_sounds();
  go_to(rm_painting);
  EXPECT_THAT(take_sounds(), testing::Not(testing::Contains(menu_snd)));
}

TEST_F(Music, TheRacesHeedsOnlyTheMusicSetting) {
  // With the sound setting off the menu piece is silent, yet the race piece plays on both passes.
  // Its gain follows the music setting, so with music at 0 it still runs, only at gain 0.
  set_stored("sound", 0);
  launch_in(rm_menu);
  EXPECT_THAT(playing(), IsEmpty());
  for (const double music : {1, 0}) {
    set_stored("music", music);
    world().go_to(rm_race);
    step();
    EXPECT_THAT(playing(), ElementsAre("race"));
    EXPECT_EQ(race_music().gain(), music);
  }
}

using StartUp = GameTest;

TEST_F(StartUp, EveryThirdRunAsksForARatingWhenItOpensOnTheMenu) {
  options.os = Os::ios;
  for (const int expected : {0, 0, 1, 0}) {
    launch_in(rm_menu);
    // Entering the menu a second time in the same run must not add another request.
    go_to(rm_menu);
    EXPECT_EQ(host().app_store().rating_requests, expected);
  }

  options.os = Os::android;
  for (const double rate : {0, 1}) {
    quit();
    // A stored run count of 2 makes this launch the third, so only the stored rate decides whether
    // the dialog is asked for.
    set_stored("run", 2);
    set_stored("rate", rate);
    launch_in(rm_menu);
    EXPECT_THAT(take_log(),
                testing::Contains("function show_dialog_rate_us() Disabled").Times(rate == 0 ? 1 : 0));
  }
}

TEST_F(StartUp, TheFirstMenuEntryWithANetworkReadsTheRemoteFlagOnceMore) {
  options.settings.stand_ins.remote_config = RemoteConfigAnswer::silent;
  options.offline = true;
  launch_in(rm_menu);
  EXPECT_THAT(take_events("Received"),
              ElementsAre("Received_remote_first_launch no_ads_first_session_test 1"));
  // The offline run leaves no enter.txt, so the next launch still counts as the first one with a
  // network and reads the flag twice. The launch after that reads it once.
  EXPECT_FALSE(storage().exists("enter.txt"));

  options.offline = false;
  for (const int reads : {2, 1}) {
    launch_in(rm_menu);
    EXPECT_THAT(take_events("Received_remote no_ads"), SizeIs(reads));
  }

  // A reply with fetch 0 is still reported as received, but it must not set remote_init.
  send_message({{"id", "remote_config"}, {"fetch", 0.0}});
  step(2);
  EXPECT_THAT(take_events("Received"), SizeIs(1));
  EXPECT_FALSE(game().globals.remote_init);
}

class Updates : public GameTest {
 public:
  static constexpr double two_days = 48 * 60 * 60;

  // Drops requests made earlier, enters the menu and waits just past the check delay, so the
  // result holds only what this entry brought about.
  std::vector<UpdatePrompt> prompts_at_menu_entry() {
    host().app_store().update_requests.take();
    world().go_to(rm_menu);
    step(update_check_delay + 2);
    return host().app_store().update_requests.take();
  }
  void store_says(const std::string& event) { send_message({{"id", "Update"}, {"event", event}}); }
  std::optional<double> saved(std::string_view key) {
    return find_number(storage().load_map("upd.map").value(), key);
  }
};

TEST_F(Updates, TwoFlexiblePromptsComeTwoDaysApartUntilTheGameIsUpToDate) {
  options.settings.stand_ins.update = UpdateAnswer::closed;
  launch_in(rm_menu);
  step(update_check_delay);
  EXPECT_EQ(saved("flexible_start"), 1);

  // Sixty seconds short of two days is too soon, and 120 more make the prompt due. The margins
  // leave room for the steps that a menu entry takes.
  pass_time(two_days - 60);
  EXPECT_THAT(prompts_at_menu_entry(), IsEmpty());
  pass_time(120);
  EXPECT_THAT(prompts_at_menu_entry(), ElementsAre(UpdatePrompt::flexible));

  // Two prompts have been spent, so even twenty days bring no third. Last_ver sets the count back
  // to 0, and the next entry may ask afresh.
  pass_time(10 * two_days);
  launch_in(rm_menu);
  EXPECT_THAT(prompts_at_menu_entry(), IsEmpty());
  store_says("Last_ver");
  EXPECT_THAT(prompts_at_menu_entry(), ElementsAre(UpdatePrompt::flexible));
}

TEST_F(Updates, AnUrgentOneIsAskedForUntilItsPromptIsClosed) {
  options.settings.stand_ins.update = UpdateAnswer::silent;
  launch_in(rm_language);
  game().fields<AppGlobals>().priority = -4;
  EXPECT_THAT(prompts_at_menu_entry(), IsEmpty());
  game().fields<AppGlobals>().priority = 5;
  EXPECT_THAT(prompts_at_menu_entry(), ElementsAre(UpdatePrompt::immediate));
  store_says("Immediate_close");
  EXPECT_THAT(prompts_at_menu_entry(), IsEmpty());
  EXPECT_EQ(saved("immediate_start"), 0);
}

TEST_F(Updates, TheSmallSchedulerKeepsTheFlexibleRuleByItself) {
  options.settings.stand_ins.update = UpdateAnswer::closed;
  launch_bare();
  instance_create<Upd>(game(), {0, 0});
  EXPECT_THAT(prompts_at_menu_entry(), ElementsAre(UpdatePrompt::flexible));
  EXPECT_EQ(saved("flexible_start"), 1);
  // Only one prompt has been counted, but two days have not passed since it.
  EXPECT_THAT(prompts_at_menu_entry(), IsEmpty());
  store_says("Last_ver");
  EXPECT_EQ(saved("flexible_start"), 0);
}

}  // namespace
}  // namespace moss
