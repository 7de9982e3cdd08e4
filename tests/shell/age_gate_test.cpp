/*
 * Drives the age window by touch and by SDK messages, and reads the result from events, the chosen
 * age and the objects left alive. A request from the SDK is kept until the menu is entered, where
 * the gate opens in the menu's place. Confirm opens the year list while no age is chosen, and OK
 * in the list takes the centred row once the list is at rest. Several tests use two fingers, so
 * that one can hold something while the other presses.
 */
#include "support/age_gate_test.hpp"

#include "core/rooms/room_change.hpp"
#include "services/ads/banner.hpp"
#include "shell/gates/age_texts.hpp"

namespace moss {
namespace {

using AgeWindow = AgeGateTest;

ValueMap consent_message(std::string action, std::string type = "cmp") {
  return {{"id", std::string(AdSdk::message_id)}, {"type", std::move(type)}, {"action", std::move(action)}};
}

TEST_F(AgeWindow, ALateRequestWaitsForTheMenuAndIsHeardOnceInARun) {
  age_given = true;
  launch_in(rm_rc);
  // The action fits but the type does not, so the trip through the menu and back must pass without
  // a gate.
  send_message(consent_message("age_gate", "banner"));
  go_to(rm_menu);
  go_to(rm_rc);

  send_message(consent_message("age_gate"));
  take_events();
  press_key(Key::back);
  wait_for_room(rm_age_input);
  // The gate comes instead of the menu, so no event of the menu may be reported yet.
  EXPECT_EQ(take_events("main_menu"), Texts{});

  choose(row_above);
  // Sent while the gate is open, this second request must not bring another gate after the first
  // is confirmed.
  send_message(consent_message("age_gate"));
  tap_button(the<AgeInputConfirm>());
  wait_for_room(rm_menu);
  step(10);
  EXPECT_EQ(room(), rm_menu);
  EXPECT_EQ(take_events("adult"), Texts{"ads_counter age_gate adult false"});
}

TEST_F(AgeWindow, ALateGateIsCoveredByNeitherTheBannerNorTheGift) {
  options.os = Os::ios;
  age_given = true;
  gift_taken = false;
  // By way of the egg, since the menu and the house would give the gift at once.
  launch_in(rm_hatching);
  set_stored("viluplenie", 1);
  go_to(rm_house_fridge);
  // The banner has to be up beforehand, or its absence at the gate would prove nothing.
  step_until([&] { return is_banner_present(game()); });

  send_message(consent_message("age_gate"));
  fade_to_room(game(), rm_menu);
  wait_for_room(rm_age_input);
  step(seconds(2));
  EXPECT_FALSE(is_banner_present(game()));
  ASSERT_EQ(front_dialog(), "");

  choose(row_below);
  tap_button(the<AgeInputConfirm>());
  wait_for_room(rm_menu);
  EXPECT_EQ(front_dialog(), "daily_gift_coins");
}

TEST_F(AgeWindow, ConsentIsReportedOnceForAnInstallation) {
  age_given = true;
  launch_in(rm_menu);
  send_message(consent_message("consent_get"));
  EXPECT_EQ(take_events("consent"), Texts{"ads_counter consent 1"});

  launch_in(rm_menu);
  EXPECT_EQ(take_events("consent"), Texts{});

  // None of these says that consent was reported: the value is 0, the section is another one, or
  // the text cannot be read. Each must lead to a new report.
  for (const char* unreported : {"[consent]\ninit=0", "[other]\ninit=1", "\xff=[=\n="}) {
    storage().write("consent_info", unreported);
    send_message(consent_message("consent_get"));
    EXPECT_EQ(take_events("consent").size(), 1U) << unreported;
  }
}

TEST_F(AgeWindow, KeepsTheLanguageInWhichItFirstOpenedAndFallsBackToEnglish) {
  options.language = "de";
  launch_to_gate();
  // The open window keeps its German text. The next launch still has de as the device's language,
  // so its English text comes from the ru that was kept, for which the gate falls back.
  game().lk.set_lang(game(), "ru");
  EXPECT_EQ(get_age_loc_text2(game()).title, "Jahr");

  launch_to_gate();
  EXPECT_EQ(get_age_loc_text1(game()).confirm, "Confirm");
}

TEST_F(AgeWindow, OnlyTheFieldAndConfirmOpenTheListWhichThenTakesEveryPress) {
  launch_to_gate();
  // This point lies beside the field, 160 to the right of the centre.
  tap(centre + Vec2{160, 0});
  EXPECT_EQ(count<AgeInputList>(), 0);
  tap(the<AgeInputLink>());
  EXPECT_EQ(take_opened_urls(), Texts{options.settings.android.privacy_policy});

  // Without an age Confirm opens the list. The next two taps would hit the link and the field, but
  // the list takes them: there is no second policy_link event and no second list.
  tap_button(the<AgeInputConfirm>());
  tap(the<AgeInputLink>());
  tap(centre);
  EXPECT_EQ(count<AgeInputList>(), 1);
  EXPECT_EQ(take_events("age_gate"),
            (Texts{"ads_counter age_gate age_request", "ads_counter age_gate policy_link"}));
}

TEST_F(AgeWindow, OkIsRefusedOnThePlaceholderAndWhileTheListIsHeldOrGlides) {
  launch_to_gate();
  open_list();
  tap(ok());

  tap(row_below);
  step(3);
  // The list is still passing row 15 on its way to 14, so an OK accepted now would take the wrong
  // age.
  ASSERT_EQ(list().centred_row(), 15);
  tap(ok());

  let_list_rest();
  // A second finger holds the list while OK is tapped. The age is still empty after all three
  // refusals, and 14 is taken once that finger lifts.
  touch_down(centre, 1);
  tap(ok());
  EXPECT_EQ(chosen_age(), std::nullopt);

  touch_up(1);
  tap(ok());
  EXPECT_EQ(chosen_age(), 14);
}

TEST_F(AgeWindow, TheListReopensAtTheChosenAgeAndCancelKeepsIt) {
  launch_to_gate();
  choose(row_below);
  tap(centre);
  EXPECT_EQ(list().centred_row(), 14);
  tap(list_button(AgeInputBtn::Type::cancel));  // Too soon.

  // Moves the list off 14 and lets it rest there, so that a cancel which took the centred row
  // would show in the chosen age.
  tap(row_below);
  let_list_rest();
  tap(list_button(AgeInputBtn::Type::cancel));
  EXPECT_EQ(count<AgeInputList>() + count<AgeInputBtn>(), 0);
  EXPECT_EQ(chosen_age(), 14);

  tap_button(the<AgeInputConfirm>());
  EXPECT_EQ(take_events("adult"), Texts{"ads_counter age_gate adult true"});
}

TEST_F(AgeWindow, AWindowThatGoesTakesItsPartsAlongAndLeavesTheButtonsAwake) {
  launch_to_gate();
  const Btn& elsewhere = instance_create<Btn>(game(), {100, 500});
  // A held press turns mt_enable off on the other buttons. The window goes before the finger
  // lifts, so its going must turn them on again.
  touch_down(the<AgeInputConfirm>().position());
  ASSERT_FALSE(elsewhere.mt_enable);
  the<AgeInputWindow>().destroy();
  EXPECT_EQ(count<AgeInputConfirm>() + count<AgeInputLink>(), 0);
  EXPECT_TRUE(elsewhere.mt_enable);

  launch_to_gate();
  open_list();
  the<AgeInputWindow>().destroy();
  EXPECT_EQ(count<AgeInputList>() + count<AgeInputBtn>(), 0);
}

TEST_F(AgeWindow, ASecondFingerNeitherMovesTheListNorLeavesItHeld) {
  launch_to_gate();
  open_list();
  touch_down(centre, 0);
  // Only the finger that took hold of the list may let it go. Lifting the second one leaves the
  // list held, and lifting the first one finds it still on the placeholder.
  touch_down({100, 500}, 1);
  touch_up(1);
  EXPECT_FALSE(list().is_at_rest());
  touch_up(0);
  EXPECT_TRUE(list().is_at_rest());
  EXPECT_EQ(list().centred_row(), YearRows::placeholder_row);
}

}  // namespace
}  // namespace moss
