/*
 * Checks the start of the app: how many steps it waits, what the logo plays and reports, and which
 * room follows. The tests launch the game with chosen options and step it until a condition holds,
 * so the waits are counted in steps and not in time. The services count as ready when one Sv
 * exists.
 */
#include "core/data/tuning.hpp"
#include "core/touch/mt_pool.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StartUp : public GameTest {
 protected:
  void wait_for_services() {
    step_until([&] { return count<Sv>() == 1; });
  }
  int steps_until_leaving() {
    return step_until([&] { return room() != rm_start; });
  }
  std::vector<std::string> logo_events() { return take_events("~session_start logo"); }
};

// The first number is the least wait, 90 steps on a first Android start and 10 otherwise. The
// second is the wait for the remote answer: 1 step if it was fetched, or the same number again if
// it stays silent, so a silent first start takes 180.
TEST_F(StartUp, WaitsAsLongAsEachSystemNeeds) {
  struct Case {
    const char* what;
    Os os;
    bool answers;
    bool is_first_start;
    int steps;  // From the services to the room change.
  };
  for (const Case& c : {
           Case{"first start, no remote answer", Os::android, false, true, 90 + 90},
           Case{"first start, remote answered", Os::android, true, true, 90 + 1},
           Case{"later start, no remote answer", Os::android, false, false, 10 + 10},
           Case{"later start, remote answered", Os::android, true, false, 10 + 1},
           Case{"iOS has no remote configuration", Os::ios, true, true, 10 + 10},
       }) {
    SCOPED_TRACE(c.what);
    options.os = c.os;
    options.settings.stand_ins.remote_config =
        c.answers ? RemoteConfigAnswer::fetched : RemoteConfigAnswer::silent;
    // The cases share one storage: the later starts rely on the file that the first starts left
    // behind, and the iOS case removes it to show that none is written there.
    if (c.is_first_start) std::filesystem::remove(storage_folder().path() / "first_start.txt");
    launch();
    EXPECT_EQ(count<MtPool>(), 0);
    wait_for_services();
    EXPECT_EQ(steps_until_leaving(), c.steps);
    EXPECT_EQ(storage().exists("first_start.txt"), c.os == Os::android);
    quit();
  }
}

TEST_F(StartUp, PhonesPlayTheLogoAndLeadToTheEggUntilItHasHatched) {
  launch();
  wait_for_room(rm_hatching);
  EXPECT_THAT(take_sounds(), Contains("sound/snd_start_logo.ogg"));
  EXPECT_THAT(logo_events(),
              ElementsAre("other ~session_start logo_started 1", "other ~session_start logo_finished 1"));

  // With 0 stored here the restart passes the egg by and ends in the menu.
  set_stored("viluplenie", 0);
  restart();
  wait_for_room(rm_menu);
}

TEST_F(StartUp, TheDesktopSkipsTheLogo) {
  options.os = Os::desktop;
  launch();
  EXPECT_EQ(steps_until_leaving(), 1);
  EXPECT_THAT(take_sounds(), Not(Contains("sound/snd_start_logo.ogg")));
  // ElementsAre also checks the order, and on the desktop the finish comes before the start.
  EXPECT_THAT(logo_events(),
              ElementsAre("other ~session_start logo_finished 1", "other ~session_start logo_started 1"));
}

TEST_F(StartUp, ARepeatedAssetReplyMakesNoSecondSetOfServices) {
  launch();
  wait_for_services();
  // The services are already up when this message comes, so a second pool would mean they were
  // built twice.
  send_message({{"id", "assets_copy"}});
  EXPECT_EQ(count<MtPool>(), 1);
}

}  // namespace
}  // namespace moss
