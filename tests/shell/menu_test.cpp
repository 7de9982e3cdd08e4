/*
 * Plays the main menu, the mini-game choice and the rating dialog through taps and key presses,
 * then checks the current room, the stored values and the reported events. Launches within one
 * test share a storage folder, so the run number that closes the events grows from 1 to 2 at a
 * second launch. Options are read at launch, so a test sets them before launching.
 */
#include "shell/menu/menu_buttons.hpp"
#include "shell/menu/mini_games.hpp"
#include "support/shell_test.hpp"

namespace moss {
namespace {

using MainMenu = ShellTest;

TEST_F(MainMenu, EachRunHasOneFirstEntryAndOneFirstExit) {
  for (const std::string run : {"1", "2"}) {
    launch_in(rm_menu);
    tap_button(the<BtnRc>());
    wait_for_room(rm_rc);
    go_to(rm_menu);
    tap_button(the<MmBtnShop>());
    wait_for_room(rm_dlg);
    EXPECT_EQ(game().globals.anal_shop_source, "main_menu");
    press_key(Key::back);
    wait_for_room(rm_menu);
    // go_to leaves the menu without a button, so the list below has no exit event for this step,
    // and the return from the language room is reported with the source "null".
    go_to(rm_language);
    go_to(rm_menu);

    EXPECT_EQ(take_events("main_menu "),
              (Texts{"other ~session_start main_menu enter " + run,
                     "other ~session_start main_menu first_exit_settings " + run,
                     "other ~main_menu enter settings " + run, "other ~main_menu exit shop " + run,
                     "other ~shop_main_menu enter " + run, "other ~shop_main_menu exit " + run,
                     "other ~main_menu enter shop " + run, "other ~main_menu enter null " + run}));
  }
}

TEST_F(MainMenu, ARunThatShowedTheEggHasNoFirstExit) {
  launch_in(rm_hatching);
  // Going by way of the egg's room is the point of the test: the exit to the game is then reported
  // as a plain one, and the first-exit counter is never written, which stored() shows as nullopt
  // rather than 0.
  go_to(rm_menu);
  tap_button(the<MmBtnPlay>());
  EXPECT_EQ(take_events("exit"), Texts{"other ~main_menu exit game 1"});
  EXPECT_EQ(stored("mm_rnc_anl_num_exit"), std::nullopt);
}

TEST_F(MainMenu, ShiftOffersTheDeveloperMenuOnTheDesktopOnly) {
  launch_in(rm_menu);
  press_key(Key::shift);
  EXPECT_EQ(count<MmBtnDevmenu>(), 0);

  options.os = Os::desktop;
  launch_in(rm_menu);
  press_key(Key::shift);
  tap_button(the<MmBtnDevmenu>());
  wait_for_room(rm_dev_menu);
  go_to(rm_menu);
  EXPECT_EQ(take_events("~main_menu"), Texts{"other ~main_menu enter Vessamar 2"});
}

using MiniGameSelection = ShellTest;

TEST_F(MiniGameSelection, LeadsToBothGamesAndBackToTheHouse) {
  // The actions are lambdas because their buttons exist only once the room is open; they are
  // looked up when a choice runs, not when the table is built.
  const struct {
    std::function<void()> choose;
    RoomId room;
  } choices[]{
      {[&] { tap_button(dialog_button("btn_mini_games_paint")); }, rm_painting},
      {[&] { tap_button(dialog_button("btn_mini_games_race")); }, rm_race},
      {[&] { tap_button(the<BtnCloseDlgMiniGames>()); }, rm_house},
      {[&] { press_key(Key::back); }, rm_house},
      {[&] { goto_paint_galery(game()); }, rm_painting_gallery},
  };
  launch_in(rm_menu);
  for (const auto& choice : choices) {
    go_to(rm_select_mini_game);
    // Both globals get values other than the expected ones, so a choice passes only if it sets
    // them itself and not because an earlier pass did.
    game().globals.rm_paint_back = rm_house;
    game().globals.last_pic_house_tap = 1;
    choice.choose();
    wait_for_room(choice.room);
    if (choice.room == rm_painting || choice.room == rm_painting_gallery) {
      EXPECT_EQ(game().globals.rm_paint_back, rm_select_mini_game);
      EXPECT_EQ(game().globals.last_pic_house_tap, -1);
    }
  }
}

using RateUs = ShellTest;

TEST_F(RateUs, RatingDoesNothingAndFeedbackOpensTheMail) {
  launch_bare();
  ins_dlg(game(), "rate_us");
  push(dialog_button("0"));
  EXPECT_EQ(front_dialog(), "rate_us");
  EXPECT_EQ(stored("rate"), 0);

  // The same dialog is still in front after "0", so it can be pressed again; "1" closes it and
  // changes the stored rate from 0 to 1.
  push(dialog_button("1"));
  EXPECT_EQ(front_dialog(), "");
  EXPECT_EQ(take_opened_urls(), Texts{options.settings.support_mail});
  EXPECT_EQ(stored("rate"), 1);
}

}  // namespace
}  // namespace moss
