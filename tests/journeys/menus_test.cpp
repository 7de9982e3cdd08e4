#include "core/sound/sound.hpp"
#include "shell/menu/menu_buttons.hpp"
#include "shell/settings/btn_back.hpp"
#include "shell/settings/language_screen.hpp"
#include "shell/settings/settings_buttons.hpp"
#include "support/shell_test.hpp"

namespace moss {
namespace {

class Menus : public ShellTest {
 protected:
  /// The events of the menus and the gate, without those that count rooms and ads.
  Texts take_menu_events() {
    Texts events = take_events("other ~");
    std::erase_if(events, [](const std::string& event) {
      return !testing::Value(event, testing::ContainsRegex("[~ ](main_menu|settings|captcha_[a-z_]+) "));
    });
    return events;
  }
};

TEST_F(Menus, ThroughTheSettingsToAnotherLanguageAndOnIntoTheHouse) {
  launch_in(rm_menu);
  tap_button(the<BtnRc>());
  wait_for_room(rm_rc);
  tap_button(the<BtnSettingsLang>());
  wait_for_room(rm_language);
  tap_button(the<BtnLanguage>([](const BtnLanguage& flag) { return flag.locale == "de"; }));
  wait_for_room(rm_rc);
  tap_button(the<BtnBack>());
  wait_for_room(rm_menu);
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());
  tap_button(the<MmBtnPlay>());
  wait_for_room(rm_house);
  go_to(rm_menu);

  EXPECT_EQ(take_menu_events(),
            (Texts{"other ~session_start main_menu enter 1",
                   "other ~session_start main_menu first_exit_settings 1", "other ~settings enter 1",
                   "other ~settings tap_language_change 1", "other ~settings language_change_success de 1",
                   "other ~settings enter 1", "other ~settings exit 1", "other ~main_menu enter settings 1",
                   "other ~main_menu exit game 1", "other ~main_menu enter game 1"}));
  restart();
  EXPECT_EQ(game().lk.sound, "Ton");
}

TEST_F(Menus, TheMusicFollowsTheSoundButNotTheOtherWayRound) {
  launch_in(rm_rc);
  take_events();
  Btn& sound = the<BtnSettingsSound>();
  Btn& music = the<BtnSettingsMusic>();
  const std::string music_on = "other ~settings music on 1";
  const std::string music_off = "other ~settings music off 1";
  const struct {
    Btn& button;
    double sound, music;
    Texts events;
  } taps[]{
      {music, 1, 0, {music_off}},
      {music, 1, 1, {music_on}},
      {sound, 0, 0, {music_off, "other ~settings sound off 1"}},
      {music, 0, 1, {music_on}},
      {sound, 1, 1, {music_on, "other ~settings sound on 1"}},
  };
  for (const auto& after : taps) {
    SCOPED_TRACE(&after - taps);
    push(after.button);
    EXPECT_EQ(stored("sound"), after.sound);
    EXPECT_EQ(stored("music"), after.music);
    EXPECT_EQ(game().audio.is_playing(menu_snd), after.sound == 1 && after.music == 1);
    EXPECT_EQ(take_menu_events(), after.events);
  }
}

TEST_F(Menus, OnlyTheRightAnswerOpensTheOtherGames) {
  const std::string tapped = "other ~main_menu tap_other_games 1";
  const std::string gate = "other ~captcha_menu_other_games ";
  launch_in(rm_menu);
  take_events();

  push(the<BtnMmGames>());
  answer_gate(Answer::wrong);
  EXPECT_EQ(take_menu_events(), (Texts{tapped, gate + "enter 1", gate + "fail 1"}));

  push(the<BtnMmGames>());
  push(the<BtnClose>());
  EXPECT_EQ(take_menu_events(), (Texts{tapped, gate + "enter 1", gate + "exit 1"}));
  EXPECT_EQ(take_opened_urls(), Texts{});

  push(the<BtnMmGames>());
  answer_gate(Answer::right);
  EXPECT_EQ(take_menu_events(), (Texts{tapped, gate + "enter 1", gate + "solve_right 1",
                                       "other ~session_start main_menu first_exit_other_games 1"}));
  EXPECT_EQ(take_opened_urls(), Texts{options.settings.android.developer_page});
  EXPECT_EQ(front_dialog(), "");
}

TEST_F(Menus, WithoutANetworkTheOtherGamesSaySoAndAskNoSum) {
  options.offline = true;
  launch_in(rm_menu);
  take_events();
  push(the<BtnMmGames>());
  EXPECT_EQ(front_dialog(), "no_inet");
  push(the<BtnClose>());
  EXPECT_EQ(front_dialog(), "");
  EXPECT_EQ(take_menu_events(), Texts{"other ~main_menu tap_other_games 1"});
}

TEST_F(Menus, TheBackKeyAsksAndOnlyOkQuits) {
  launch_in(rm_menu);
  const std::function<void()> refusals[]{[&] { press_key(Key::back); }, [&] { push(the<BtnClose>()); },
                                         [&] {
                                           tap({20, 300});
                                         }};
  for (const auto& refuse : refusals) {
    press_key(Key::back);
    EXPECT_EQ(front_dialog(), "exit");
    refuse();
    EXPECT_EQ(front_dialog(), "");
  }
  EXPECT_FALSE(host().device().has_quit);

  press_key(Key::back);
  tap_button(dialog_button("2"));
  EXPECT_TRUE(host().device().has_quit);
}

}  // namespace
}  // namespace moss
