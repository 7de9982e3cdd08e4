/*
 * Plays out the pet's behaviour in a running house: which want it shows, how it walks, is carried
 * and falls, what it says and how it pays out coins. A test enters the house with chosen needs,
 * gives touches, camera moves or keys through the fixture, and steps the game until a status or
 * animation comes. Coordinates grow to the right and downwards, and the pet starts at x 700, so
 * expected places are worked out from there. Stored values and options are set before the house is
 * entered, because the pet meets them on entry.
 */
#include "core/dialogs/dlg.hpp"
#include "core/sound/fsnd.hpp"
#include "pet_home/house_fixture.hpp"
#include "pet_home/pet/animation_voice.hpp"

namespace moss {
namespace {

using namespace testing;

class Pet : public HouseTest {
 protected:
  // Counts the sound files started within the given steps whose name contains the line.
  int need_lines_in(int steps, std::string_view line) {
    // Empties the record, so that sounds from before these steps are not counted.
    take_sounds();
    step(steps);
    const auto is_line = [&](const std::string& file) { return file.find(line) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(take_sounds(), is_line));
  }
};

TEST_F(Pet, ShowsItsFirstWantWalkingStandingAndHeld) {
  struct Case {
    Needs needs;
    const char *standing, *held, *walking, *skin;
  };
  // Each row clears the need that won the row before, which shows the order of wants: hunger,
  // toilet, dirt, tiredness, boredom. Dirt shows in the skin alone and leaves the usual
  // animations, and boredom changes neither.
  const Case cases[]{
      {{full, full, full, full, full}, "food_need1", "hold_sad_character", "sad_need_walking", "default"},
      {{0, full, full, full, full}, "wc_need_idle", "hold_sad_character", "sad_need_walking", "default"},
      {{0, 0, full, full, full}, "idle1", "hold_character", "action_go", "dirt"},
      {{0, 0, 0, full, full}, "sleep_need_idle", "hold_sad_character", "sad_need_walking", "default"},
      {{0, 0, 0, 0, full}, "idle1", "hold_character", "action_go", "default"},
  };
  for (const Case& c : cases) {
    enter_house(c.needs);
    EXPECT_EQ(pet().puppet.skin(), c.skin);
    // Moving the view away makes the pet walk after it, which brings up the walking animation
    // before the standing one.
    camera().set_x(400);
    wait_for_status(CharStatus::walk_right);
    EXPECT_EQ(animation(), c.walking);
    wait_for_status(CharStatus::idle);
    EXPECT_EQ(animation(), c.standing);
    pick_up();
    EXPECT_EQ(animation(), c.held);
    EXPECT_THAT(game().missing_assets, IsEmpty());
  }
}

TEST_F(Pet, OnlyTheWantOfAContentPetShowsAtOnce) {
  // Hunger is 30 seconds short of full at 9 a second, the toilet 10 seconds short at 10 a second.
  // The toilet therefore comes first, and hunger, though it ranks higher, must not replace it on
  // the screen when it fills up later.
  enter_house({.hunger = full - 270, .toilet = full - 100});
  pass_time(10);
  step();
  EXPECT_EQ(animation(), "wc_need_idle");
  pass_time(20);
  step(2);
  EXPECT_TRUE(pet().is_want_eat());
  EXPECT_EQ(animation(), "wc_need_idle");
}

TEST_F(Pet, FidgetsSoonerWhenHungryAndNeverWhenSleepy) {
  enter_house();
  EXPECT_NEAR(step_until([&] { return animation() != "idle1"; }), seconds(10), 15);
  wait_for_animation("idle1");

  enter_house({.hunger = full});
  // The first fidget is let go by, so that the measuring starts just as the next one begins.
  // Hunger shortens the usual 10 seconds to 10 / 2.3, about 4.3.
  wait_for_animation("food_need2");
  wait_for_animation("food_need_idle");
  wait_for_animation("food_need2");
  EXPECT_NEAR(step_until([&] { return animation() != "food_need2"; }) +
                  step_until([&] { return animation() == "food_need2"; }),
              seconds(10 / 2.3), 1);

  // At 4 a second tiredness is full after two seconds, and then no fidget may break the sleepy
  // animation.
  enter_house({.tiredness = full - 8});
  wait_for_animation("sleep_need_idle");
  step(seconds(10));
  EXPECT_EQ(animation(), "sleep_need_idle");
}

TEST_F(Pet, StaysForASmallScrollAndWalksInFromTheEdgeAfterALongOne) {
  enter_house();
  look_at(190);
  EXPECT_EQ(pet().x, 700);

  camera().set_x(4000);
  wait_for_status(CharStatus::walk_right);
  // The pet is set down 150 beyond the left edge of the view and has taken one step of 4: 4000 -
  // 150 + 4 = 3854. It then walks to 4700, which lies 700 into the view, as at the start.
  EXPECT_EQ(pet().x, 4000 - 150 + 4);
  wait_for_status(CharStatus::idle);
  EXPECT_EQ(pet().x, 4700);
  EXPECT_THAT(pet().y, AllOf(Ge(y_min), Le(y_max)));

  camera().set_x(0);
  wait_for_status(CharStatus::walk_left);
  // The same from the right edge, one step of 4 inwards. The negative scale turns the pet to face
  // left.
  EXPECT_NEAR(pet().x, game().view.view_x_2 + 150 - 4, 0.001);
  EXPECT_EQ(pet().look.scale.x, -1);
}

TEST_F(Pet, ThrownFromHighItFliesOnAndFromLowItDropsStraight) {
  enter_house({.toilet = full});
  const Vec2 belly = pet().bbox().centre();
  // Let go 200 above the floor, the pet drifts on in the direction of the throw: from 700 the
  // finger brings it to 500, and the fall carries it about 100 further.
  drag(belly, belly - Vec2{200, 200});
  EXPECT_THAT(animation(), StartsWith("release_character_fall_high"));
  wait_for_status(CharStatus::idle);
  EXPECT_NEAR(pet().x, 500 - 100, 10);
  EXPECT_EQ(pet().y, 547);

  const double x = pet().x;
  // Only 50 above the floor it falls straight down, so x changes by exactly what the finger moved.
  drag(pet().bbox().centre(), pet().bbox().centre() + Vec2{200, -50});
  EXPECT_EQ(animation(), "release_character_fall_low");
  wait_for_status(CharStatus::idle);
  EXPECT_NEAR(pet().x, x + 200, 0.001);
}

TEST_F(Pet, CarriedByMovesThatComeWithTheReleaseItLandsWhereTheFingerLifted) {
  enter_house({.toilet = full});
  const double x = pet().x;
  const Vec2 belly = pet().bbox().centre();
  touch_down(belly);
  // No step is asked for between the move and the lift, so the pet has to take the whole way of
  // 300 from a touch that is already ending.
  session().touch_move(0, belly + Vec2{-300, -50});
  input().touch_up(0);
  wait_for_status(CharStatus::idle);
  EXPECT_NEAR(pet().x, x - 300, 0.001);
}

TEST_F(Pet, OnTheTrampolineItIsHeldWhereTheFingerTookItAsOnTheFloor) {
  // How far the pet's middle moves from the finger that took it there.
  const auto slip_when_picked_up = [&] {
    const Vec2 belly = pet().bbox().centre();
    touch_down(belly);
    step(2);
    EXPECT_TRUE(pet().md);
    return pet().bbox().centre() - belly;
  };
  enter_house({.boredom = 9000});
  const Vec2 on_the_floor = slip_when_picked_up();

  // The trampoline stands the pet on its raised mat, far above its own place.
  enter_house({.boredom = 9000}, whole_tutorial, CharStatus::trampoline);
  // Up is towards smaller y. The wait ends once the pet's feet are less than 160 above its own
  // place, and the check after it makes sure that they are still more than 100 above, so the pet
  // is on the mat and not on the floor.
  step_until([&] { return pet().actions.running() && pet().bbox().bottom > pet().y - 160; });
  ASSERT_LT(pet().bbox().bottom, pet().y - 100);
  // Taking hold must not pull the pet down to its own place first, which would make the slip
  // differ by more than 100.
  EXPECT_LT(point_distance(slip_when_picked_up(), on_the_floor), 40);
}

TEST_F(Pet, ATapDoesNotThrowItAcrossTheHouse) {
  enter_house({.hunger = full, .toilet = 5000}, whole_tutorial, CharStatus::toilet);
  tap(pet());
  wait_for_status(CharStatus::idle);
  EXPECT_NEAR(pet().x, 4610, 1);
}

TEST_F(Pet, HeldAtTheViewsEdgeItScrollsTheHouseToItsEnd) {
  enter_house();
  pick_up();
  touch_move({game().view.view_x_2, 400});
  step(2);
  // The camera moves by more than 50 but at most 69.3 in a step while the finger rests at the
  // edge.
  EXPECT_THAT(camera().x - camera().previous_position().x, AllOf(Gt(50), Le(0.99 * 70)));
  step(seconds(4));
  EXPECT_EQ(game().view.view_x_2, house_right);
  // The pet stops 150 short of the wall although the finger is at the very edge.
  EXPECT_EQ(pet().x, house_right - 150);
}

TEST_F(Pet, ASecondFingerTakesItOverAndItFallsWhenThatOneIsLost) {
  enter_house({.toilet = full});
  pick_up();
  // The second finger grips 30 beside the middle. That offset must not shift the pet: 700 - 300 =
  // 400.
  const Vec2 grip = pet().bbox().centre() + Vec2{30, 0};
  touch_down(grip, 1);
  touch_move(grip - Vec2{300, 0}, 1);
  touch_up();
  EXPECT_TRUE(pet().md);
  EXPECT_NEAR(pet().x, 400, 0.001);

  // With this off while finger 1 holds the pet, the pet must still come down rather than hang in
  // the air.
  pet().mt_enable = false;
  touch_up(1);
  wait_for_status(CharStatus::idle);
}

TEST_F(Pet, SaysItsWantWhileStandingButNotInTheHand) {
  enter_house({.dirt = full});
  EXPECT_EQ(need_lines_in(seconds(2), "need_wash_"), 0);
  EXPECT_THAT(need_lines_in(seconds(12), "need_wash_"), AllOf(Ge(2), Le(3)));
  pick_up();
  EXPECT_EQ(need_lines_in(seconds(8), "need_wash_"), 0);
}

TEST_F(Pet, AnAnimationEventReplacesEverySoundFileUnlessADialogIsOpen) {
  launch_bare();
  std::set<std::string> takes;
  // Twenty draws make it very unlikely that one of two equally likely takes is missed; the set
  // drops repeats and sorts the names.
  for (int i = 0; i < 20; ++i) takes.insert(choose_file_name(game(), "sfx/pet_hello").substr(fileDir.size()));
  EXPECT_THAT(takes, ElementsAre("pet_hello#1.ogg", "pet_hello#2.ogg"));

  voice_animation_event(game(), {"pet_beg", ""});
  // The second name, when given, wins over the first, and the sound of the event before is
  // replaced rather than joined.
  voice_animation_event(game(), {"pet_beg", "pet_bye"});
  EXPECT_EQ(count<Fsnd>(), 1);
  EXPECT_THAT(the<Fsnd>().name, EndsWith("/pet_bye.ogg"));

  ins_dlg(game(), "no_inet");
  voice_animation_event(game(), {"pet_beg", ""});
  // An open dialog keeps the new sound from starting, yet the old one is still ended.
  EXPECT_EQ(count<Fsnd>(), 0);
}

TEST_F(Pet, PaysWhatItOwesOnceNoDialogIsOpen) {
  set_stored("coins", 0);
  set_stored("get_coins_prize", 7);
  enter_house();
  ASSERT_EQ(animation(), "from_back_reward");
  Dlg& dialog = *ins_dlg(game(), "no_inet");
  step(seconds(6));
  // The reward animation has ended behind the dialog, but the debt must stay stored until the
  // dialog is gone.
  EXPECT_EQ(animation(), "idle1");
  EXPECT_EQ(stored("coins"), 0);

  dialog.destroy();
  step(seconds(8));
  EXPECT_EQ(stored("coins"), 7);
  EXPECT_EQ(stored("get_coins_prize"), 0);
}

TEST_F(Pet, PickedUpDuringThePayoutItPaysAtOnceHoweverMuch) {
  set_stored("coins", 0);
  // Two billion coins could not be handed over a few per step within the second allowed below.
  set_stored("get_coins_prize", 2e9);
  enter_house();
  pick_up();
  step(seconds(1));
  EXPECT_EQ(pet().status, CharStatus::held);
  EXPECT_EQ(stored("coins"), 2e9);
  EXPECT_EQ(stored("get_coins_prize"), 0);
}

TEST_F(Pet, OnlyTheDevelopersBuildListensToItsKeys) {
  for (const Os os : {Os::android, Os::desktop}) {
    options.os = os;
    enter_house();
    press_key(Key::digit_7);
    press_key(Key::digit_5);
    // Comparing two truths checks both builds at once: the key must work on the desktop and do
    // nothing on Android.
    EXPECT_EQ(pet().puppet.skin() == "dirt", os == Os::desktop);
    EXPECT_EQ(animation() != "idle1", os == Os::desktop);
  }
}

}  // namespace
}  // namespace moss
