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
  int middle_x() { return ads().banner()->top_left.x + ads().banner()->size.x / 2; }
};

TEST_F(Banner, StaysUpBetweenItsRoomsAndMovesAsideInTheKitchen) {
  launch_in(rm_menu);
  wait_for_banner();
  take_events();

  go_to(rm_house);
  EXPECT_NEAR(middle_x(), options.size.x / 2, 1);
  go_to(rm_house_kitchen);
  EXPECT_EQ(ads().banner()->top_left, Size(0, 0));
  EXPECT_THAT(take_events("ads_counter"), IsEmpty());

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
  ins_dlg(game(), "no_inet")->banner_enable = true;
  step(2);
  EXPECT_TRUE(is_shown());

  ins_dlg(game(), "captha");
  step(2);
  EXPECT_TRUE(is_shown());
  the<Mediation>().set_banner_position();
  EXPECT_FALSE(is_shown()) << "Under the gate the room decides.";
}

TEST_F(Banner, ItsGlowLiesAroundIt) {
  launch_in(rm_menu);
  wait_for_banner();
  const BannerPlace place = *ads().banner();
  const Image screen = screenshot();
  const Size below = place.top_left + Size{place.size.x / 2, place.size.y};
  EXPECT_EQ(color_at(screen, below), Color::hex(0xE9FFA6));
  EXPECT_NE(color_at(screen, below - Size(0, 10)), Color::hex(0xE9FFA6));
  EXPECT_NEAR(get_banner_size(game()).x, place.size.x * game().view.game_width / options.size.x, 0.5);
}

TEST_F(Banner, FailedLoadsAreReportedAndTriedAgain) {
  options.settings.stand_ins.ads = AdSupply::no_fill;
  launch_in(rm_menu);
  for (const std::string kind : {"banner", "inter"}) {
    const auto has_failed = [&] { return !take_events("no_fill " + kind).empty(); };
    step_until(has_failed);
    EXPECT_EQ(step_until(has_failed), seconds(15) + AdStandIn::load_steps) << kind;
  }
  EXPECT_FALSE(is_shown());
}

TEST_F(Banner, AFirstRunLoadsNoAdsUnlessTheRemoteFlagAllowsThem) {
  for (const double flag : {1, 0}) {
    quit();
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
