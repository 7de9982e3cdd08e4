/*
 * Runs the game through rooms and relaunches and compares the analytics events it leaves behind
 * with the expected texts. Tests collect events through take_events, whose argument narrows them
 * to the texts wanted. The record of discovered rooms outlives a run, so one test plants damaged
 * records between launches.
 */
#include <nlohmann/json.hpp>

#include "services/analytics/analytics_controller.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view record_file = "misc/discovered_rooms.map";

using AnalyticsEvents = GameTest;

TEST_F(AnalyticsEvents, TellTheWayThroughTheRooms) {
  launch_in(rm_menu);
  EXPECT_THAT(take_events(),
              testing::IsSupersetOf({"new_session", "session_numb 1", "user_flow 1 0 rm_start 1",
                                     "funnel rm_menu enter 1", "discovered rm_menu"}));
  step(seconds(61));
  // Six whole spans of ten seconds fit into 61 seconds, the last one ending at 60.
  EXPECT_THAT(take_events("10_counter rm_menu"), testing::SizeIs(6));

  go_to(rm_language);
  EXPECT_THAT(take_events(" rm_"), ElementsAre("user_flow 1 1 rm_menu 7", "funnel rm_menu end 2",
                                               "funnel rm_language enter 2", "discovered rm_language"));
  // Storage outlives the run, so rm_language is already on record and must not be discovered
  // twice.
  quit();
  launch_in(rm_language);
  EXPECT_THAT(take_events("discovered"), IsEmpty());
}

TEST_F(AnalyticsEvents, ARecordOfTheWrongShapeIsEmptyAndNoneChoosesItsOwnPath) {
  const auto expected = nlohmann::json{{"rooms", {{"rm_menu", 1}}}, {"file_name", record_file}};
  launch_bare();
  // The last record names another file. Were that name believed, the new record would go to
  // setting.json and the file read below would stay as planted.
  for (const char* record : {"", "7", "[1]", R"({"rooms":["rm_menu"]})", R"({"rooms":{"rm_menu":"x"}})",
                             R"({"rooms":{},"file_name":"setting.json"})"}) {
    SCOPED_TRACE(record);
    storage().write(record_file, record);
    quit();
    launch_in(rm_menu);
    EXPECT_THAT(take_events("discovered"), ElementsAre("discovered rm_menu"));
    EXPECT_EQ(nlohmann::json::parse(storage().read(record_file).value()), expected);
  }
}

TEST_F(AnalyticsEvents, ABannerMinuteAddsUpOverSeveralShows) {
  launch_bare();
  auto& analytics = instance_create<AnalyticsController>(game(), {0, 0});
  analytics.before_banner();
  // These 1799 steps and the one step of the second show make 1800, a minute at 30 steps a second.
  // The 100 steps between the shows must not count.
  step(1799);
  analytics.after_banner();
  step(100);
  EXPECT_THAT(take_events("banner_show_time"), IsEmpty());

  analytics.before_banner();
  step();
  EXPECT_THAT(take_events("ads_counter"),
              ElementsAre("ads_counter before_banner 2", "ads_counter before_banner tick",
                          "ads_counter banner_show_time 1", "ads_counter banner_show_time tick"));
}

}  // namespace
}  // namespace moss
