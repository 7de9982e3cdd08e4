/*
 * Exercises the developer build: its menu with switches, logs and sliders, the download of tuning
 * values, the kitchen for trying foods, and the test room. Most tests tap or type at fixed places
 * and then compare what is stored, logged or drawn. The download tests talk to a local server over
 * a real connection, so they wait for the answer and not for a number of steps. Stored values have
 * to be set before the room is entered, since the room's objects start from them.
 */
#include "core/data/tuning.hpp"
#include "pet_home/kitchen/green_character_kitchen.hpp"
#include "pet_home/kitchen/kitchen_buttons.hpp"
#include "shell/dev/dev_buttons.hpp"
#include "shell/dev/dev_menu.hpp"
#include "shell/dev/food_on_plate_dev.hpp"
#include "shell/dev/helper_path_builder.hpp"
#include "shell/dev/inspection.hpp"
#include "support/developer_test.hpp"
#include "support/loopback_server.hpp"

namespace moss {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

using DeveloperMenu = DeveloperTest;

TEST_F(DeveloperMenu, SwitchesStartFromWhatTheyControlAndSetIt) {
  // Stored as on before the launch, so a single tap on the physics box must turn it off. A switch
  // that started off whatever is stored would write 1.
  set_stored("draw_phy_debug", 1);
  launch_in(rm_dev_menu);
  // The sound log's box is tapped twice and so ends switched off, with both changes in the log.
  for (const Vec2 box : {otladka_box, anal_log_box, snd_log_box, physics_box, snd_log_box}) tap(box);

  EXPECT_TRUE(game().globals.dev_otladka_in_house);
  EXPECT_TRUE(the<Sv>().log_anal.enabled);
  EXPECT_FALSE(the<Sv>().log_snd.enabled);
  EXPECT_EQ(stored("draw_phy_debug"), 0);
  EXPECT_THAT(take_log(),
              IsSupersetOf({"otladka val 1", "anal log val 1", "snd log val 1", "snd log val 0"}));

  // This button changes the same flag as the box in the menu and turns it back off.
  tap_button(the<DmBtnOtladka>());
  EXPECT_FALSE(game().globals.dev_otladka_in_house);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(DeveloperMenu, TheWheelScrollsALogOnlyWhileAltIsHeld) {
  launch_in(rm_dev_menu);
  tap(snd_log_box);
  // There must be enough entries for the log to have something to scroll.
  for (int entry = 0; entry < 30; ++entry) the<Sv>().log_snd.add(std::to_string(entry));
  const auto changes_with_the_wheel = [&] {
    const Image before = screenshot();
    input().turn_wheel(-1);
    return !look_alike(screenshot(), before);
  };

  EXPECT_FALSE(changes_with_the_wheel());
  input().key_down(Key::alt);
  EXPECT_TRUE(changes_with_the_wheel());
}

TEST_F(DeveloperMenu, TheCoinsFieldStoresDigitsAndKeepsItsKeysFromTheGame) {
  set_stored("coins", 7);
  launch_in(rm_dev_menu);
  tap(coins_field);
  // The letter is dropped and the digit is added to the stored 7. In the game itself, d would open
  // rm_test_room.
  type("d5");
  EXPECT_EQ(stored("coins"), 75);

  // The first backspace leaves 7, which is stored. The second empties the field, and then neither
  // the empty text nor the x2 button alters the stored 7.
  press_backspace();
  press_backspace();
  tap(x2_button);
  EXPECT_EQ(stored("coins"), 7) << "an empty field stores nothing";

  tap(coins_field);
  // Eleven digits are typed and nine are kept. Doubling 888,888,888 would give 1,777,777,776, so
  // the result stops at 999,999,999.
  type("88888888888");
  EXPECT_EQ(stored("coins"), 888'888'888);
  tap(x2_button);
  EXPECT_EQ(stored("coins"), 999'999'999);
  EXPECT_EQ(room(), rm_dev_menu);

  press_key(Key::d);
  EXPECT_EQ(room(), rm_test_room) << "the keys are the game's again";
}

TEST_F(DeveloperMenu, SlidersNeedAPetAndChangeOnlyTheirNeedAndTheStamp) {
  launch_in(rm_dev_menu);
  // No pet has been saved yet, and moving a slider must not create one.
  slide(NeedKind::dirt, true);
  EXPECT_FALSE(find_char_state(game()));

  // The stamp lies 1000 seconds back, which shows two things: entering rooms leaves it alone, and
  // moving a slider renews it.
  CharState pet{host().clock().now() - 1000, CharStatus::sleep, {1.5, 2, 3, 4, 5}};
  save_char_state(game(), pet);
  // Leaves the menu and enters it again, so that it meets the saved pet.
  go_to(rm_test_room);
  go_to(rm_dev_menu);
  EXPECT_EQ(find_char_state(game()), pet);

  slide(NeedKind::dirt, true);
  pet.needs.dirt = 10000;
  const CharState saved = load_char_state(game());
  EXPECT_EQ(saved.needs, pet.needs);
  EXPECT_EQ(saved.status, CharStatus::sleep);
  EXPECT_NEAR(saved.stamp, host().clock().now(), 1);
}

class TuningDownloads : public DeveloperTest {
 public:
  /// Counts the web's replies to requests made after it.
  struct Replies final : GameObject {
    void on_message(const Message& message) override { count += message.number("status") ? 1 : 0; }
    int count = 0;
  };

  // The date request goes to a path that never answers, so the only web reply a test can see is
  // the spreadsheet's.
  void launch_with_spreadsheet(RoomId room, std::string_view path) {
    options.real_web = true;
    options.settings.web_date = server.address("/silent");
    options.settings.tuning_csv = server.address(path);
    launch_in(room);
  }

  // The bodies of the two failing replies are well formed. One fails by its status, and the other
  // because it promises 100 bytes and ends after 13.
  LoopbackServer server{{
      {"/silent", std::nullopt},
      {"/absurd", http_reply(200, "hunger_max,1e30\ndirt_max,-5\n")},
      {"/broken", http_reply(500, "hunger_max,1\n")},
      {"/cut-off", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhunger_max,1\n"},
  }};
};

TEST_F(TuningDownloads, AFailedOneChangesNothingAndStaysLoading) {
  storage_folder().write("sv.csv", "hunger_max,2\n");
  for (const char* path : {"/broken", "/cut-off"}) {
    SCOPED_TRACE(path);
    launch_with_spreadsheet(rm_dev_menu, path);
    const auto& replies = instance_create<Replies>(game(), {0, 0});
    tap(download_button);
    step_until_answered([&] { return replies.count > 0; });

    EXPECT_EQ(the<DevMenu>().download_label(), "LOADING");
    EXPECT_EQ(storage().read("sv.csv"), "hunger_max,2\n");
    // The stored file says 2 and the failed reply says 1, so 10000 shows that neither was taken
    // up.
    EXPECT_EQ(sv_get(game(), "hunger_max"), 10000);
  }
}

TEST_F(TuningDownloads, TheRoundButtonShowsOneUnderWayAndTheSlidersBearAnyMaximum) {
  launch_with_spreadsheet(rm_test_room, "/absurd");
  auto& button = the<BtnSv>();
  const SpritePtr resting_face = button.sprite();
  // An hour's shift shows that the stamp is made at the moment of the press: it must read 13:00.
  pass_time(3600);
  tap_button(button);
  EXPECT_NE(button.sprite(), resting_face);
  EXPECT_EQ(stored_text("sv_upd_data"), "[ 06-15-13:00 ]");
  step_until_answered([&] { return button.sprite() == resting_face; });

  // The sliders need a pet, and loading the state provides one where none was saved.
  load_char_state(game());
  go_to(rm_dev_menu);
  // The hunger maximum is now 1e30 and the dirt maximum is -5. The first must give a huge need,
  // and the second must stop at 0 instead of going negative.
  slide(NeedKind::hunger, true);
  slide(NeedKind::dirt, true);
  EXPECT_GT(load_char_state(game()).needs.hunger, 1e9);
  EXPECT_EQ(load_char_state(game()).needs.dirt, 0);
}

class DeveloperKitchen : public DeveloperTest {
 public:
  // Only apples are in stock, so a single plate is filled. The developer kitchen is reached by a
  // key from the ordinary one.
  void enter_with_apples(int apples) {
    set_stored("food_apple", apples);
    set_stored("food_banana", 0);
    launch_in(rm_house_kitchen);
    press_key(Key::keypad_plus);
    wait_for_room(rm_house_kitchen_dev);
  }
};

TEST_F(DeveloperKitchen, PlusPlatesFillTheFreePlacesAndNoMoreThanThreeFoodsAreServed) {
  enter_with_apples(2);
  EXPECT_EQ(the<FoodOnPlateDev>().position(), Vec2(256, 512));
  std::vector<double> plus_places;
  // Apples fill the first place at 256, and the two free places get a plus each.
  for (const KitchenPlus& plus : world().all<KitchenPlus>()) plus_places.push_back(plus.x);
  EXPECT_THAT(plus_places, ElementsAre(512, 768));

  // Now every food is in stock, yet only three are served and no place is left for a plus. A stock
  // of 12 has no picture of its own, which is logged once for each plate.
  for (const FoodType& food : food_types) set_stored(food_key(food.name), 12);
  go_to(rm_house_kitchen_dev);
  step(seconds(1));
  EXPECT_EQ(count<FoodOnPlateDev>(), 3);
  EXPECT_EQ(count<KitchenPlus>(), 0);
  EXPECT_THAT(take_log(), Contains("spr_quantity has no frame 12").Times(3));
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(DeveloperKitchen, FeedingLowersTheHungerAndCostsNothing) {
  enter_with_apples(2);
  auto& pet = the<GreenCharacterKitchen>();
  pet.state.needs.hunger = 2000;
  // A copy of all stored values, compared at the end to show that feeding here uses up nothing in
  // storage.
  const ValueMap user_data = game().setting.map();
  const Vec2 plate{256, 512};
  const Vec2 mouth = GreenCharacterKitchen::mouth.centre();

  // Dropped away from the mouth, the food goes back to its plate and the hunger stays.
  drag(plate, {100, 100});
  EXPECT_EQ(pet.state.needs.hunger, 2000);
  drag(plate, mouth);
  // One apple takes off 1670. The second would bring 330 below zero, so the hunger stops at 0, and
  // the plate is empty after two.
  EXPECT_EQ(pet.state.needs.hunger, 330);
  EXPECT_TRUE(pet.puppet.is_playing_like("food_process"));
  drag(plate, mouth);
  EXPECT_EQ(pet.state.needs.hunger, 0);
  EXPECT_EQ(count<FoodOnPlateDev>(), 0);
  EXPECT_EQ(game().setting.map(), user_data);
}

TEST_F(DeveloperKitchen, KeysMoveReportAndResetTheIconOffset) {
  enter_with_apples(1);
  take_log();
  // Two lefts and one right leave x at -1. keypad_0 reports the offset, and keypad_1 sets it back
  // to 0 and -50, which the second report shows.
  for (const Key key : {Key::left, Key::left, Key::right, Key::up, Key::down, Key::down, Key::keypad_0,
                        Key::keypad_1, Key::keypad_0}) {
    press_key(key);
  }
  EXPECT_THAT(take_log(), ElementsAre("---", "apple", "-1", "-41", "---", "apple", "0", "-50"));
}

using TestRoom = DeveloperTest;

TEST_F(TestRoom, ThePathRecorderLogsOneStrokeTwice) {
  launch_in(rm_dev_menu);
  tap_button(the<BtnStartTestRoom>());
  wait_for_room(rm_test_room);
  take_log();

  touch_down({200, 300});
  // Only 6 away from the start, so this point is too close to be recorded. The next one is logged
  // first relative to the start, as 50 and -20, and then in room coordinates.
  touch_move({206, 300});
  touch_move({250, 280});
  touch_up();
  EXPECT_THAT(
      take_log(),
      ElementsAre(HasSubstr("Vec2{0, 0}, 50 / 100.0},\n    {position() + Vec2{50, -20}, 50 / 100.0},\n};"),
                  HasSubstr("Vec2{200, 300}, 50 / 100.0},\n    {Vec2{250, 280}, 50 / 100.0},\n};")));
  EXPECT_EQ(count<HelperPathBuilder>(), 0);
}

TEST_F(TestRoom, InstancesUnderTheMouseAreNamedNearestFirstAndOnlyForDevelopers) {
  for (const Os os : {Os::desktop, Os::android}) {
    options.os = os;
    launch_bare();
    instance_create<BtnStartDemo>(game(), {500, 300});
    instance_create<DmBtnOtladka>(game(), {560, 300});
    // From the mouse the other two lie 10 and 50 away. This one lies 42 across and 42 down, so its
    // box is touched but its picture is not, and it must not be named.
    instance_create<BtnSv>(game(), {592, 342});  // Only an empty corner of its box is under the mouse.
    touch_move({550, 300});

    get_instances_under_mouse(game());
    const auto boxes = host().device().message_boxes.take();
    EXPECT_EQ(boxes,
              os == Os::desktop ? std::vector<std::string>{"DmBtnOtladka\nBtnStartDemo"} : decltype(boxes){});
  }
}

}  // namespace
}  // namespace moss
