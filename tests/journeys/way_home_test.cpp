/*
 * Walks from the house to the menu by the home button or the back key and checks the break in
 * between: whether an interstitial covers it, how long it may last and which events it logs. Each
 * full trip ends in expect_home_and_playable, since a break must leave the player in rm_menu with
 * the sound on.
 */
#include "pet_home/hud/house_buttons.hpp"
#include "services/ads_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WayHome : public AdsTest {
 public:
  void expect_home_and_playable() {
    wait_out_break();
    EXPECT_EQ(room(), rm_menu);
    EXPECT_FALSE(game().audio.is_paused());
  }
};

TEST_F(WayHome, ShowsALoadedInterstitialOnceInACooldown) {
  launch_in(rm_house);
  wait_for_interstitial_load();
  tap_button(the<BtnHome>());
  wait_for_full_screen_ad();
  EXPECT_EQ(room(), rm_house);
  EXPECT_TRUE(game().audio.is_paused());
  EXPECT_FALSE(ads().banner());
  expect_home_and_playable();
  EXPECT_THAT(take_events("_inter 1"),
              ElementsAre("ads_counter before_inter 1", "ads_counter after_inter 1"));
  // The banner stays away until one more step has run in the menu.
  EXPECT_FALSE(ads().banner());
  step();
  EXPECT_TRUE(ads().banner());

  // The second trip has an ad loaded as well, but falls within the cooldown, so no interstitial
  // event may be logged.
  go_to(rm_house);
  wait_for_interstitial_load();
  tap_button(the<BtnHome>());
  expect_home_and_playable();
  EXPECT_THAT(take_events("_inter"), IsEmpty());

  step(seconds(30));
  go_to(rm_house);
  tap_button(the<BtnHome>());
  wait_for_full_screen_ad();
}

TEST_F(WayHome, WithoutAnInterstitialGoesStraightHomeAndLoadsOne) {
  launch_in(rm_house);
  tap_button(the<BtnHome>());
  step_until([&] { return room() != rm_house; });
  // step_until gives the number of steps taken: two seconds pass before the load begins, then the
  // load itself takes load_steps.
  EXPECT_EQ(step_until([&] { return the<Mediation>().int_load; }), seconds(2) + AdStandIn::load_steps);
  expect_home_and_playable();
  EXPECT_THAT(take_events("_inter"), IsEmpty());
}

TEST_F(WayHome, WaitsFiveSecondsForASilentSdkAndIgnoresItsLateReply) {
  silence_sdk();
  launch_in(rm_house);
  // With the SDK silenced, the load has to be answered by hand, or there would be no ad to wait
  // for.
  reply("inter", "load");
  tap_button(the<BtnHome>());
  wait_until_covered();
  EXPECT_EQ(step_until([&] { return room() != rm_house; }), seconds(5));

  wait_for_room(rm_menu);
  // Drops what was logged so far, so that the last check sees only what the late close causes.
  take_events();
  reply("inter", "close");
  expect_home_and_playable();
  EXPECT_THAT(take_events("funnel"), IsEmpty());
}

TEST_F(WayHome, TheBackKeyPressedAgainAndAgainMakesOneBreak) {
  launch_in(rm_house);
  take_events();
  // The key is pressed again on each step until the room changes, and no step may find a second
  // WinEnd.
  step_until([&] {
    EXPECT_LE(count<WinEnd>(), 1);
    press_key(Key::back);
    return room() != rm_house;
  });
  expect_home_and_playable();
  EXPECT_THAT(take_events("funnel rm_menu enter"), testing::SizeIs(1));
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

}  // namespace
}  // namespace moss
