#include "services/ads/banner.hpp"

#include "core/rooms/room_change.hpp"
#include "services/ads_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Banner : public AdsTest {
 public:
  bool is_shown() { return ads().banner().has_value(); }
  int wait_for_banner() {
    return step_until([&] { return is_shown(); });
  }
  // Needs a banner that is up, since it reads the optional without a check.
  BannerAlign side() { return ads().banner()->horizontal; }
};

TEST_F(Banner, StaysUpBetweenItsRoomsAndMovesAsideInTheKitchen) {
  launch_in(rm_menu);
  wait_for_banner();
  take_events();

  go_to(rm_house);
  EXPECT_EQ(side(), BannerAlign::centre);
  go_to(rm_house_kitchen);
  EXPECT_EQ(side(), BannerAlign::left);
  // The shift to the left in the kitchen is neither a hide nor a new show, so nothing is counted.
  EXPECT_THAT(take_events("ads_counter"), IsEmpty());

  // The banner goes as soon as the fade begins, not when the race room is reached.
  fade_to_room(game(), rm_race);
  step();
  EXPECT_FALSE(is_shown());
  EXPECT_THAT(take_events("ads_counter"),
              ElementsAre("ads_counter after_banner 1", "ads_counter after_banner tick"));

  wait_for_room(rm_race);
  fade_to_room(game(), rm_house);
  step_until([&] { return room() == rm_house; });
  EXPECT_EQ(wait_for_banner(), 40);
}

TEST_F(Banner, FollowsTheFrontmostDialog) {
  launch_in(rm_menu);
  wait_for_banner();
  ins_dlg(game(), "no_inet");
  step(2);
  EXPECT_FALSE(is_shown());
  close_dlg(game());
  EXPECT_EQ(wait_for_banner(), 40);

  go_to(rm_race);
  // The race room has no banner of its own, so what appears here is owed to the dialog's flag
  // alone.
  ins_dlg(game(), "no_inet")->banner_enable = true;
  step(2);
  EXPECT_TRUE(is_shown());

  // Opening this dialog leaves the banner as it was. Only the call to set_banner_position weighs
  // the case again and hides it, because the race room wants none.
  ins_dlg(game(), "captha");
  step(2);
  EXPECT_TRUE(is_shown());
  the<Mediation>().set_banner_position();
  EXPECT_FALSE(is_shown()) << "Under the gate the room decides.";
}

TEST_F(Banner, ItsGlowLiesEvenlyAroundItWhateverBecomesOfTheWindow) {
  launch_in(rm_menu);
  wait_for_banner();
  const double width_in_room = get_banner_size(game()).x;

  const auto expect_glow = [&] {
    constexpr Color glow = Color::hex(0xE9FFA6);
    const Image screen = screenshot();
    const Vec2 size = get_banner_size(game());
    EXPECT_NEAR(size.x, width_in_room, 1);
    const auto color = [&](double right_of_middle, double down) {
      return color_at(
          screen, game().screen.to_window({screen_centre.x + right_of_middle, game().view.view_y + down}));
    };
    for (const int side : {-1, 1}) {
      // Samples just outside and well inside each edge. For a banner 625 wide the edge lies 312.5
      // from the middle, so the points are 313.2, which must glow, and 304.5, which must not.
      EXPECT_EQ(color(side * (size.x / 2 + 0.7), size.y / 2), glow) << screen.size.x;
      EXPECT_NE(color(side * (size.x / 2 - 8), size.y / 2), glow) << screen.size.x;
    }
  };
  expect_glow();
  for (const Size window : {Size{1920, 1080}, Size{1440, 2560}}) {
    host().resize(window);
    step();
    go_to(rm_menu);
    expect_glow();
  }
}

TEST_F(Banner, FailedLoadsAreReportedAndTriedAgain) {
  options.settings.stand_ins.ads = AdSupply::no_fill;
  launch_in(rm_menu);
  for (const std::string kind : {"banner", "inter"}) {
    // Each check takes the failures it finds, so the second wait runs from one failure to the
    // next: 15 seconds of pause and then the load itself.
    const auto has_failed = [&] { return !take_events("no_fill " + kind).empty(); };
    step_until(has_failed);
    EXPECT_EQ(step_until(has_failed), seconds(15) + AdStandIn::load_steps) << kind;
  }
  EXPECT_FALSE(is_shown());
}

TEST_F(Banner, AFirstRunLoadsNoAdsUnlessTheRemoteFlagAllowsThem) {
  for (const double flag : {1, 0}) {
    quit();
    // Setting the count back to 0 makes each pass a first run. A flag of 1 forbids ads there and 0
    // allows them.
    set_stored("run", 0);
    options.settings.stand_ins.remote_values["no_ads_first_session_test"] = flag;
    launch_in(rm_menu);
    step(seconds(32));
    EXPECT_EQ(is_shown(), flag == 0);
    EXPECT_EQ(the<Mediation>().int_load, flag == 0);
  }
}

TEST_F(Banner, TheDevelopersBuildShowsAPlaceholder) {
  options.os = Os::desktop;
  launch_in(rm_house_kitchen);
  step(40);
  EXPECT_TRUE(the<PsevdoBanner>().visible);
  EXPECT_EQ(the<PsevdoBanner>().halign, BannerAlign::left);
  EXPECT_EQ(get_banner_size(game()), Vec2(625, 98));
  go_to(rm_race);
  EXPECT_FALSE(the<PsevdoBanner>().visible);
}

}  // namespace
}  // namespace moss
