#include <filesystem>

#include "core/rooms/room_change.hpp"
#include "services/ads/ad_overlay.hpp"
#include "services/ads_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdBreak : public AdsTest {
 public:
  void expect_home_and_playable() {
    wait_out_break();
    EXPECT_EQ(room(), rm_menu);
    EXPECT_FALSE(game().audio.is_paused());
  }
};

TEST_F(AdBreak, ShowsALoadedInterstitialOnceInACooldown) {
  launch_in(rm_house);
  wait_for_interstitial_load();
  go_home_through_ad_break(game());
  wait_for_full_screen_ad();
  EXPECT_EQ(room(), rm_house);
  EXPECT_TRUE(game().audio.is_paused());
  EXPECT_FALSE(ads().banner());
  expect_home_and_playable();
  EXPECT_THAT(take_events("_inter 1"),
              ElementsAre("ads_counter before_inter 1", "ads_counter after_inter 1"));
  EXPECT_FALSE(ads().banner());
  step();
  EXPECT_TRUE(ads().banner());

  go_to(rm_house);
  wait_for_interstitial_load();
  go_home_through_ad_break(game());
  expect_home_and_playable();
  EXPECT_THAT(take_events("_inter"), IsEmpty());

  step(seconds(30));
  go_to(rm_house);
  go_home_through_ad_break(game());
  wait_for_full_screen_ad();
}

TEST_F(AdBreak, WithoutAnInterstitialGoesStraightHomeAndLoadsOne) {
  launch_in(rm_house);
  go_home_through_ad_break(game());
  step_until([&] { return room() != rm_house; });
  EXPECT_EQ(step_until([&] { return the<Mediation>().int_load; }), seconds(2) + AdStandIn::load_steps);
  expect_home_and_playable();
  EXPECT_THAT(take_events("_inter"), IsEmpty());
}

TEST_F(AdBreak, WaitsFiveSecondsForASilentSdkAndIgnoresItsLateReply) {
  silence_sdk();
  launch_in(rm_house);
  reply("inter", "load");
  go_home_through_ad_break(game());
  wait_until_covered();
  EXPECT_EQ(step_until([&] { return room() != rm_house; }), seconds(5));

  wait_for_room(rm_menu);
  take_events();
  reply("inter", "close");
  expect_home_and_playable();
  EXPECT_THAT(take_events("funnel"), IsEmpty());
}

TEST_F(AdBreak, NothingCanBeTouchedUnderTheCurtain) {
  launch_in(rm_house);
  go_home_through_ad_break(game());
  instance_create<Btn>(game(), {0, 0}).destroy();  // Switches every button back on.
  instance_create<Btn>(game(), {0, 0});
  step();
  EXPECT_FALSE(world().find<MtObj>([](const MtObj& object) { return object.mt_enable; }));
}

TEST_F(AdBreak, AFullScreenAdTakesEveryPressAndOnlyItsCrossClosesIt) {
  launch_in(rm_menu);
  wait_for_interstitial_load();
  ins_dlg(game(), "no_inet");

  the<Mediation>().show_interstitial({});
  tap(game().view.bottom_left_button());
  EXPECT_TRUE(ads().full_screen_ad());
  tap(the<AdOverlay>());
  EXPECT_FALSE(ads().full_screen_ad());

  game().platform.ads.show_rewarded();
  press_key(Key::back);
  EXPECT_FALSE(ads().full_screen_ad());
  EXPECT_EQ(count<Dlg>(), 1);
}

TEST_F(AdBreak, TheCurtainHidesEveryRoomAlike) {
  silence_sdk();
  for (const Size size : {Size{512, 400}, Size{720, 288}}) {
    options.size = size;
    std::vector<Image> screens;
    for (const RoomId covered : {rm_house, rm_menu}) {
      launch_in(covered);
      reply("inter", "load");
      go_home_through_ad_break(game());
      wait_until_covered();
      screens.push_back(screenshot());
    }
    EXPECT_TRUE(screens[0].bytes == screens[1].bytes) << size.x;
  }
}

TEST_F(AdBreak, RunsToItsEndWithoutTheCurtainsAnimation) {
  namespace fs = std::filesystem;
  const TempFolder package;
  fs::copy(options.data, package.path(), fs::copy_options::recursive);
  fs::remove_all(package.path() / "colors_animation");
  options.data = package.path();

  launch_in(rm_house);
  go_home_through_ad_break(game());
  EXPECT_FALSE(the<WinEnd>().puppet);
  expect_home_and_playable();
  quit();
}

}  // namespace
}  // namespace moss
