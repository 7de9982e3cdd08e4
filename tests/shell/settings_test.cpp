/*
 * Plays the settings and language rooms: their layout on each system, the events they report, the
 * order of the flags, and whether art and labels suit every language. Options such as the system
 * or the language are set before a launch, which reads them. The link to other games lies behind
 * the parental gate, so the tests answer or close that gate on the way.
 */
#include "shell/settings/btn_back.hpp"
#include "shell/settings/language_screen.hpp"
#include "shell/settings/settings_buttons.hpp"
#include "support/shell_test.hpp"

namespace moss {
namespace {

using SettingsScreen = ShellTest;

TEST_F(SettingsScreen, EachSystemHasItsOwnLayoutAndStore) {
  for (const Os os : {Os::ios, Os::android, Os::desktop}) {
    options.os = os;
    launch_in(rm_rc);
    const bool is_ios = os == Os::ios;
    // The desktop shares Android's button and developer page; only iOS has its own.
    EXPECT_EQ(the<BtnSettingsStore>().ind, is_ios ? "obj_btn_settings_store" : "obj_btn_settings_store_andr");
    push(the<BtnSettingsGames>());
    answer_gate(Answer::right);
    EXPECT_EQ(take_opened_urls(),
              Texts{(is_ios ? options.settings.ios : options.settings.android).developer_page});
  }
}

TEST_F(SettingsScreen, ATapBesideTheButtonsDoesNothingAndTheBackKeyClosesTheGateFirst) {
  set_stored("run", 1);  // The first run may be free of ads.
  launch_in(rm_rc);
  // The banner appears some steps after the launch. Without this wait, the later check that the
  // gate leaves it on display could fail for the wrong reason.
  step_until([&] { return game().platform.ads.is_banner_on_display(); });
  tap({20, 500});
  push(the<BtnSettingsGames>());
  EXPECT_EQ(front_dialog(), "captha");
  EXPECT_TRUE(game().platform.ads.is_banner_on_display());

  press_key(Key::back);
  EXPECT_EQ(front_dialog(), "settings");
  press_key(Key::back);
  wait_for_room(rm_menu);
  // The run number is 2 because run 1 was stored before the launch. The tap beside the buttons
  // adds nothing to the list, and the gate's exit comes before that of the settings.
  EXPECT_EQ(take_events("settings"), (Texts{"other ~settings enter 2", "other ~settings tap_other_games 2",
                                            "other ~captcha_settings_other_games enter 2",
                                            "other ~captcha_settings_other_games exit 2",
                                            "other ~settings exit 2", "other ~main_menu enter settings 2"}));
}

TEST_F(SettingsScreen, TheShopReturnsToIt) {
  launch_in(rm_rc);
  tap_button(the<BtnSettingsStore>());
  wait_for_room(rm_dlg);
  press_key(Key::back);
  wait_for_room(rm_rc);
  // Going to the shop reports a tap but no exit from the settings, while coming back reports a
  // second entry.
  EXPECT_EQ(take_events("settings"),
            (Texts{"other ~settings enter 1", "other ~settings tap_shop 1", "other ~shop_settings enter 1",
                   "other ~shop_settings exit 1", "other ~settings enter 1"}));
}

using LanguageScreen = ShellTest;

TEST_F(LanguageScreen, TheCurrentLanguageStandsFirstAndTicked) {
  options.language = "fr";
  launch_in(rm_language);
  Texts grid;
  for (const BtnLanguage& flag : world().all<BtnLanguage>()) {
    // A star marks the ticked flag. The rows are 110 apart, from 170 to 500, so four flags fill
    // the column at 345 and the other three start again at 170 in the column at 670.
    grid.push_back(flag.locale + (flag.sel ? "* " : " ") + to_text(flag.x) + " " + to_text(flag.y));
  }
  EXPECT_EQ(grid, (Texts{"fr* 345 170", "en 345 280", "ru 345 390", "de 345 500", "es 670 170", "pt 670 280",
                         "tr 670 390"}));
}

TEST_F(LanguageScreen, LeavingWithoutAChangeSaysHow) {
  launch_in(rm_language);
  // Choosing the flag that is already ticked changes nothing and is reported as "fail", while the
  // back button is reported as "back".
  tap_button(the<BtnLanguage>([](const BtnLanguage& flag) { return flag.sel; }));
  wait_for_room(rm_rc);
  go_to(rm_language);
  tap_button(the<BtnBack>());
  wait_for_room(rm_rc);
  EXPECT_EQ(take_events("language_change"),
            (Texts{"other ~settings exit_language_change language_change_fail 1",
                   "other ~settings exit_language_change language_change_back 1"}));
}

TEST_F(LanguageScreen, InEveryLanguageTheScreensFindTheirArtAndTheLabelsFitTheirButtons) {
  launch_bare();
  for (const std::string_view code : language_codes) {
    game().lk.set_lang(game(), code);
    for (const RoomId screen : {rm_age_input, rm_select_mini_game, rm_language, rm_rc, rm_menu}) {
      go_to(screen);
      // The dialogs are opened over each room so that their buttons are measured too.
      for (const char* dialog : {"exit", "captha", "rate_us", "coming_soon_race"}) ins_dlg(game(), dialog);
      for (const Btn& button : world().all<Btn>()) {
        if (!button.spr) continue;
        // Cropping the label to the button's box gives the same rectangle back only when the label
        // lies wholly inside; an overhang on any side makes the two differ.
        const Rect label = button.spr->bounds().moved(button.position());
        EXPECT_EQ(label.cropped(button.bbox()), label) << code << " " << button.type_name();
      }
    }
  }
  // Checked once at the end, because it covers the whole tour of languages and screens.
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());
}

}  // namespace
}  // namespace moss
