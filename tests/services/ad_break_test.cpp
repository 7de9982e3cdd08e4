/*
 * Plays through ad breaks in a running game and checks what can be pressed, what is seen and how
 * the break ends. Tests launch a room, start the break or an ad, step until the wanted state is
 * reached, and then inspect the world or a screenshot.
 */
#include <filesystem>

#include "services/ads/ad_overlay.hpp"
#include "services/ads_test.hpp"

namespace moss {
namespace {

using AdBreak = AdsTest;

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
  // A press elsewhere leaves the ad open.
  tap(game().view.bottom_left_button());
  EXPECT_TRUE(ads().full_screen_ad());
  tap(the<AdOverlay>());
  EXPECT_FALSE(ads().full_screen_ad());

  game().platform.ads.show_rewarded();
  press_key(Key::back);
  EXPECT_FALSE(ads().full_screen_ad());
  // The back key closed the ad and went no further, so the dialog beneath is still there.
  EXPECT_EQ(count<Dlg>(), 1);
}

TEST_F(AdBreak, TheCurtainHidesEveryRoomAlike) {
  silence_sdk();
  for (const Size size : {Size{512, 400}, Size{720, 288}}) {
    options.size = size;
    std::vector<Image> screens;
    for (const RoomId covered : {rm_house, rm_menu}) {
      launch_in(covered);
      // With the SDK silent, the test itself has to report that an interstitial has loaded.
      reply("inter", "load");
      go_home_through_ad_break(game());
      wait_until_covered();
      screens.push_back(screenshot());
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print whole images.
    EXPECT_TRUE(screens[0].bytes == screens[1].bytes) << size.x;
  }
}

TEST_F(AdBreak, RunsToItsEndWithoutTheCurtainsAnimation) {
  namespace fs = std::filesystem;
  const TempFolder package;
  fs::copy(options.data, package.path(), fs::copy_options::recursive);
  fs::remove_all(package.path() / "colors_animation");
  // Has to point to the reduced copy before the launch.
  options.data = package.path();

  launch_in(rm_house);
  go_home_through_ad_break(game());
  EXPECT_FALSE(the<WinEnd>().puppet);
  wait_out_break();
  EXPECT_EQ(room(), rm_menu);
  EXPECT_FALSE(game().audio.is_paused());
  quit();
}

}  // namespace
}  // namespace moss
