/*
 * Walks through the developer tools as a user would, by keys, taps and drags, and then looks for
 * the effect in the game, in storage or in files. The journeys go from the menu to the developer
 * menu and back, and some restart the game to see what has lasted. One talks to a local server,
 * and one works on a temporary copy of the scripts, so the real sources stay untouched.
 */
#include "core/data/tuning.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/dialogs/dlg_btn.hpp"
#include "core/util/utilities.hpp"
#include "pet_home/hud/house_buttons.hpp"
#include "pet_home/pet/new_green_character.hpp"
#include "platform/files/disk.hpp"
#include "shell/dev/dev_buttons.hpp"
#include "shell/dev/dev_menu.hpp"
#include "shell/menu/menu_buttons.hpp"
#include "support/developer_test.hpp"
#include "support/loopback_server.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both methods return only after the room has changed, so they can be chained. The first looks its
// button up after the key press and has to start in the main menu; the second works from any room
// with a home button.
class DeveloperJourney : public DeveloperTest {
 public:
  void open_developer_menu() {
    press_key(Key::shift);
    tap_button(the<MmBtnDevmenu>());
    wait_for_room(rm_dev_menu);
  }

  void go_home() {
    tap_button(the<BtnHome>());
    wait_for_room(rm_menu);
    step(seconds(1));
  }
};

TEST_F(DeveloperJourney, CoinsAndNeedsSetInTheMenuAreFoundInTheHouse) {
  set_stored("tutor_checkpoint_5_sleep", 1);
  launch_in(rm_house);
  go_home();
  open_developer_menu();
  // Ten minutes in the menu must not add to the needs: the hunger slid to nothing is allowed two
  // idle steps at the end, no more.
  pass_time(600);

  tap(coins_field);
  press_backspace();
  type("21");
  // Doubles the 21 just typed, hence the 42 found in storage.
  tap(x2_button);
  slide(NeedKind::toilet, true);
  slide(NeedKind::hunger, false);
  tap_button(the<BtnStartDemo>());
  wait_for_room(rm_house);

  const auto& pet = the<NewGreenCharacter>();
  EXPECT_EQ(stored("coins"), 42);
  EXPECT_EQ(pet.needs.toilet, 10000);
  EXPECT_LE(pet.needs.hunger, 2 * sv_get(game(), "hunger_modr_idle")) << "only the way there has counted";
}

TEST_F(DeveloperJourney, ACleanedCacheIsANewPlayersAndOnlyTheHomeButtonLeadsBack) {
  set_stored("coins", 50);
  set_stored("run", 8);
  set_stored("food_apple", 0);
  launch_in(rm_menu);
  open_developer_menu();
  tap(cache_clean_button);
  // Twice the coins of a new player is still 0, so a 100 here would mean that the old 50 had
  // survived in the menu.
  tap(x2_button);
  press_key(Key::back);
  step(seconds(3));
  EXPECT_EQ(room(), rm_dev_menu);

  EXPECT_EQ(stored("coins"), 0);
  EXPECT_EQ(stored("run"), 1);
  EXPECT_EQ(stored("food_apple"), 3);
  EXPECT_EQ(stored_text("lang"), "en");
  go_home();
  EXPECT_THAT(take_events("session_start main_menu").back(), "other ~session_start main_menu enter 1");

  restart();
  wait_for_room(rm_hatching);
}

TEST_F(DeveloperJourney, ADownloadedTableAppliesAtOnceAndIsCachedForTheNextRun) {
  // The server has to be there before the launch, since its address goes into the options. It
  // offers only the sheet, so the request for the date finds no page.
  const LoopbackServer server({{"/sheet", http_reply(200, "NAME,VALUE\nhunger_max,5000\nnew_value,3\n")}});
  options.real_web = true;
  options.settings.web_date = server.address("/none");
  options.settings.tuning_csv = server.address("/sheet");
  launch_in(rm_menu);
  open_developer_menu();

  // Moves the clock by an hour, so the label can carry 13:00 only if it shows the time of the
  // download.
  pass_time(3600);
  tap(download_button);
  step_until_answered([&] { return the<DevMenu>().download_label() == "SV GET [ 06-15-13:00 ]"; });
  EXPECT_EQ(sv_get(game(), "hunger_max"), 5000);

  // Clears earlier events, so the check below sees only those of the way home.
  take_events();
  go_home();
  EXPECT_THAT(take_events("main_menu"), ElementsAre("other ~main_menu enter Vessamar 1"));

  restart();
  // A name that is new to the game is used because the packaged table beats the cache for the
  // names it holds.
  EXPECT_EQ(sv_get(game(), "new_value"), 3);
}

TEST_F(DeveloperJourney, AMovedDialogButtonChangesOnlyItsOwnLineAndStaysMoved) {
  const std::filesystem::path sources = std::filesystem::path(POCKETMOSS_SOURCE_DIR) / "scripts";
  const TempFolder project;
  copy(sources, project / "scripts", std::filesystem::copy_options::recursive);
  options.project = project.path();
  launch_in(rm_menu);

  press_key(Key::back);
  step(seconds(1));
  // The offset from the dialog is what the table stores, so the changed line must read [-120, 140]
  // wherever the dialog stands.
  const Vec2 target = the<Dlg>().position() + Vec2{-120, 140};
  const std::string key = the<DlgBtn>().ind;
  press_key(Key::tab);
  drag(the<DlgBtn>().position(), target);
  press_key(Key::home);
  EXPECT_FALSE(host().device().has_quit);

  std::vector<std::string> changed;
  for (const std::string table : {"get_btn_pos", "get_text_pos", "get_pic_pos"}) {
    const std::string file = table + "/" + table + ".txt";
    const auto before = str_split(read_file(sources / file).value(), '\n');
    const auto after = str_split(read_file(project / "scripts" / file).value(), '\n');
    // Stops the test before the loop could index past the end of the shorter list.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t line = 0; line < after.size(); ++line) {
      if (after[line] != before[line]) changed.push_back(after[line]);
    }
  }
  EXPECT_THAT(changed, ElementsAre("\t\tcase \"" + key + "\": return [-120, 140];"));

  // Launches again on the same project folder, so the position now comes from the edited table.
  launch_in(rm_menu);
  press_key(Key::back);
  step(seconds(1));
  EXPECT_EQ(the<DlgBtn>().position(), target);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

}  // namespace
}  // namespace moss
