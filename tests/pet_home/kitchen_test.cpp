/*
 * Plays the kitchen: food is tapped or dragged from its plate to the pet's mouth, and the tests
 * follow the stock, the hunger, the row of plates, the pet's animations and the reported events.
 * enter() sets the stock of every food and the pet's hunger, then opens the room. A portion is
 * taken from the stock when it reaches the mouth and not when it is tapped, so many checks depend
 * on whether the test has let the flight land.
 */
#include <map>

#include "core/hints/hnd.hpp"
#include "pet_home/fridge_visit.hpp"
#include "pet_home/kitchen/food_on_plate.hpp"
#include "pet_home/kitchen/green_character_kitchen.hpp"
#include "pet_home/kitchen/kitchen_buttons.hpp"
#include "services/ads/banner.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::StartsWith;

using Stock = std::map<std::string_view, double>;

/// Where the pet's mouth is drawn.
constexpr Vec2 lips{503, 335};
/// Long enough for a flight to land and for the plates to come to rest.
constexpr int settle = 30;

class Kitchen : public GameTest {
 protected:
  // Foods missing from the list are set to 0, so nothing remains from an earlier enter() in the
  // same test. The pet's state is saved after the launch, as that needs the running game, and
  // before the room is entered.
  void enter(const Stock& stock, double hunger = 10000, CharStatus status = CharStatus::in_kitchen) {
    quit();
    for (const FoodType& food : food_types) {
      set_stored(food_key(food.name), stock.contains(food.name) ? stock.at(food.name) : 0);
    }
    launch_bare();
    save_char_state(game(), {host().clock().now(), status, {.hunger = hunger}});
    go_to(rm_house_kitchen);
  }

  void finish_tutorial() { set_stored("tutor_checkpoint_5_sleep", 1); }

  GreenCharacterKitchen& pet() { return the<GreenCharacterKitchen>(); }
  double hunger() { return pet().state.needs.hunger; }

  FoodOnPlate& plate(std::string_view name) {
    return the<FoodOnPlate>([&](const FoodOnPlate& plate) { return plate.food.name == name; });
  }
  /// Where the child sees the food.
  Vec2 food(std::string_view name) { return plate(name).home() + plate(name).food.food_icon_fix; }
  void feed(std::string_view name) { drag(food(name), lips); }

  /// What stands on the table, from the left, once everything has come to rest.
  std::vector<std::string_view> table() {
    step(settle);
    std::vector<std::string_view> row;
    // Looks at the three places of the row. Plates that were turned away wait beyond the screen's
    // edges and are not listed.
    for (const double x : {256, 512, 768}) {
      if (const auto* plate = world().at_point<FoodOnPlate>({x, plate_y})) row.push_back(plate->food.name);
      if (world().at_point<KitchenPlus>({x, plate_y})) row.emplace_back("+");
    }
    return row;
  }

  // Waits for the current animation to give way and returns its successor. Call it while the
  // earlier animation is still playing, or the one of interest is skipped.
  std::string next_animation() {
    const std::string playing = pet().puppet.animation();
    step_until([&] { return !pet().puppet.is_playing(playing); });
    return pet().puppet.animation();
  }
};

TEST_F(Kitchen, PlusPlatesFillTheRowAndLeadToTheFridge) {
  // Less than one whole portion counts as none, be it -2 or 0.5, so the row consists of plus
  // plates.
  enter({{"cake", -2}, {"kiwi", 0.5}});
  EXPECT_THAT(table(), ElementsAre("+", "+", "+"));

  enter({{"apple", 1}, {"banana", 3}});
  // The larger stock stands first: three bananas, then one apple. Three places are enough for two
  // foods, so there are no arrows.
  EXPECT_THAT(table(), ElementsAre("banana", "apple", "+"));
  EXPECT_EQ(count<BtnArrowKitchen>(), 0);
  feed("apple");
  EXPECT_THAT(table(), ElementsAre("banana", "+", "+"));

  tap_button(the<KitchenPlus>());
  wait_for_room(rm_house_fridge);
  EXPECT_EQ(game().fields<FridgeVisit>().ev_fridge_open_from, "fridge_plus");
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(Kitchen, EveryFoodIsEatenWhenItsPictureIsBroughtToTheMouth) {
  Stock stock;
  for (const FoodType& type : food_types) stock[type.name] = 1;
  enter(stock);

  for (const FoodType& type : food_types) {
    feed(type.name);
    EXPECT_EQ(stored(food_key(type.name)), 0) << type.name;
    // A meal this long would otherwise end on its own.
    pet().puppet.speed = 0;
    step(settle);
  }
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(Kitchen, TheArrowsTurnTheRing) {
  enter({{"apple", 1}, {"banana", 2}, {"cake", 3}, {"kiwi", 4}, {"pizza", 5}});
  // The three largest stocks, 5, 4 and 3, are on the table; banana and apple wait outside.
  EXPECT_THAT(table(), ElementsAre("pizza", "kiwi", "cake"));
  tap_button(the<BtnArrowRightKitchen>());
  // The row moves one place to the right, and the last of the ring, the apple, comes in from the
  // left.
  EXPECT_THAT(table(), ElementsAre("apple", "pizza", "kiwi"));

  for (int i = 0; i < 2; ++i) {
    tap_button(the<BtnArrowLeftKitchen>());
    step(settle);
  }
  // Two turns to the left later, the pizza waits beyond the left edge and the apple beyond the
  // right one.
  EXPECT_LT(plate("pizza").x, 0);
  EXPECT_GT(plate("apple").x, ref_width);
  EXPECT_THAT(table(), ElementsAre("kiwi", "cake", "banana"));
}

TEST_F(Kitchen, TheArrowsLeaveWithTheFourthFoodEvenInTheMiddleOfAPress) {
  enter({{"apple", 3}, {"banana", 2}, {"cake", 1}, {"kiwi", 1}});
  // The only cake is in the air when the arrow is pressed. Once it is eaten, three foods are left,
  // and the press must not turn the row any more.
  tap(food("cake"));
  tap(the<BtnArrowLeftKitchen>());

  EXPECT_THAT(table(), ElementsAre("apple", "banana", "kiwi"));
  EXPECT_LT(the<BtnArrowLeftKitchen>().bbox().right, 0);
  EXPECT_GT(the<BtnArrowRightKitchen>().bbox().left, ref_width);
}

TEST_F(Kitchen, AnEmptiedPlateGivesWayToOneThatWasTurnedAwayAndThenToAPlus) {
  enter({{"apple", 2}, {"banana", 1}, {"cake", 1}, {"kiwi", 1}});
  tap_button(the<BtnArrowLeftKitchen>());
  EXPECT_THAT(table(), ElementsAre("banana", "cake", "kiwi"));
  feed("banana");
  // The others close the gap and the apple, turned away before, comes in on the right. With three
  // foods left there is none in reserve, so the next empty place gets a plus.
  EXPECT_THAT(table(), ElementsAre("cake", "kiwi", "apple"));

  feed("kiwi");
  EXPECT_LT(the<KitchenPlus>().look.scale.x, 0.5) << "it pops in";
  EXPECT_THAT(table(), ElementsAre("cake", "+", "apple"));
  EXPECT_NEAR(the<KitchenPlus>().look.scale.x, 1, 0.01);
}

TEST_F(Kitchen, QuickTapsEatNoMoreThanThereIs) {
  enter({{"apple", 2}});
  const Vec2 apple = food("apple");
  for (int i = 0; i < 3; ++i) tap(apple);
  EXPECT_EQ(stored("food_apple"), 2) << "all are still in the air";

  // Two portions land and the third tap has no effect. At 1670 per apple, hunger falls from 10000
  // to 6660.
  step(settle);
  EXPECT_EQ(stored("food_apple"), 0);
  EXPECT_EQ(hunger(), 10000 - 2 * 1670);
}

TEST_F(Kitchen, FoodThatMissesTheMouthIsKept) {
  enter({{"apple", 4}, {"banana", 3}, {"cake", 2}, {"kiwi", 1}});
  drag(food("banana"), {800, 200});
  step(settle);

  // Held at the mouth, while another finger turns its plate off the table.
  touch_down(food("apple"), 1);
  touch_move(lips, 1);
  tap_button(the<BtnArrowLeftKitchen>());
  // The finger lifts at the mouth, but the plate has left the table under it, so the apple must go
  // back uneaten.
  touch_up(1);
  step(settle);
  tap_button(the<BtnArrowRightKitchen>());
  EXPECT_THAT(table(), ElementsAre("apple", "banana", "cake"));
  take_sounds();
  // The same finger presses elsewhere. A plate that still followed it would react with a sound.
  touch_down({900, 300}, 1);
  touch_up(1);
  EXPECT_THAT(take_sounds(), IsEmpty()) << "the plate has forgotten that finger";

  EXPECT_EQ(stored("food_apple"), 4);
  EXPECT_EQ(stored("food_banana"), 3);
  EXPECT_EQ(hunger(), 10000);
}

TEST_F(Kitchen, LeavingSavesWhatWasEatenAndSparesWhatWasInTheAir) {
  enter({{"cake", 2}, {"apple", 1}});
  feed("cake");
  tap(food("apple"));
  press_key(Key::back);

  // Read before the room changes, so the state is saved as soon as the player leaves. The cake
  // took 5000 off the hunger; the apple, still flying, took nothing.
  EXPECT_EQ(load_char_state(game()).needs.hunger, 5000);
  wait_for_room(rm_house);
  EXPECT_EQ(stored("food_cake"), 1);
  EXPECT_EQ(stored("food_apple"), 1);
}

TEST_F(Kitchen, ThePetShowsHowFullItIs) {
  // The limits are tested from both sides: 3000 left is plain idle, 2999 down to 1000 is full, and
  // 999 down to 1 is too full.
  const std::pair<double, std::string_view> cases[]{
      {3000, "food_idle"}, {2999, "food_full_"}, {1000, "food_full_"}, {999, "food_over"}, {1, "food_over"}};
  for (const auto& [hunger_left, reaction] : cases) {
    SCOPED_TRACE(hunger_left);
    // One apple takes 1670 off, so entering with 2999 + 1670 = 4669 leaves exactly 2999 after the
    // bite.
    enter({{"apple", 1}}, hunger_left + 1670);
    feed("apple");
    EXPECT_THAT(pet().puppet.animation(), StartsWith("food_process"));
    EXPECT_THAT(next_animation(), StartsWith(reaction));
    // Skipped for "food_idle", which is already the resting animation: there is no return to it to
    // wait for.
    if (reaction != "food_idle") {
      EXPECT_EQ(next_animation(), "food_idle");
    }
  }
}

TEST_F(Kitchen, ASatedPetCelebratesAndGoesHomeWhicheverWayItCame) {
  finish_tutorial();
  for (const CharStatus status : {CharStatus::in_kitchen, CharStatus::idle}) {
    enter({{"cake", 1}}, 4000, status);
    feed("cake");
    EXPECT_EQ(next_animation(), "food_over");
    EXPECT_THAT(next_animation(), StartsWith("food_success_"));
    // The cake's 5000 is more than the 4000 there was, yet the saved hunger is not zero: the pet
    // goes home with between 1000 and 2010.
    EXPECT_THAT(load_char_state(game()).needs.hunger, AllOf(Ge(1000), Le(2010)));
    wait_for_room(rm_house);
  }
}

TEST_F(Kitchen, APortionDuringTheCelebrationKeepsThePetAtTheTable) {
  enter({{"cake", 2}}, 4000);
  feed("cake");
  step_until([&] { return pet().puppet.is_playing_like("food_success_"); });
  // Fed in the middle of the celebration, the pet goes through its reaction and back to idle, and
  // leaves when the button is tapped.
  feed("cake");
  EXPECT_EQ(next_animation(), "food_over");
  EXPECT_EQ(next_animation(), "food_idle");

  tap_button(the<BtnLeftTopKitchen>());
  wait_for_room(rm_house);
}

TEST_F(Kitchen, TheHandHelpsUntilTheFirstPortion) {
  enter({{"apple", 2}});
  const auto hand_shows = [&] { return count<Hnd>() > 0; };
  step_until(hand_shows);
  EXPECT_EQ(the<Hnd>().start_position(), Vec2(256, 432));
  // Waiting for the hand to go and to come again shows that it repeats as long as nothing has been
  // eaten.
  step_until(std::not_fn(hand_shows));
  step_until(hand_shows);
  step_until(std::not_fn(hand_shows));

  feed("apple");
  for (int second = 0; second < 15; ++second) {
    step(seconds(1));
    ASSERT_FALSE(hand_shows());
  }
}

TEST_F(Kitchen, AHeldFoodStaysBelowTheBanner) {
  options.os = Os::desktop;
  enter({{"apple", 1}});
  instance_create<PsevdoBanner>(game(), {0, 0});
  // Enters the room again, now with the banner in place.
  go_to(rm_house_kitchen);
  const auto top_of_apple = [&] { return plate("apple").y - 42 - plate("apple").sprite()->height() / 2; };

  touch_down(food("apple"));
  touch_move({300, 20});
  // The finger is at 20, but the apple's top is held at the banner's lower edge. At x = 720 there
  // is no such limit, and the apple goes above the screen's top.
  EXPECT_NEAR(top_of_apple(), game().view.view_y + PsevdoBanner::height, 0.01);
  touch_move({720, 20});
  EXPECT_LT(top_of_apple(), 0);
}

TEST_F(Kitchen, TheTutorialsMomentsAreReportedOnce) {
  enter({{"cake", 9}});
  // Three portions and two trips to the fridge in total, yet each of the five moments appears once
  // in the events.
  for (int visit = 0; visit < 2; ++visit) {
    feed("cake");
    tap_button(the<BtnRightTopKitchen>());
    wait_for_room(rm_house_fridge);
    press_key(Key::back);
    wait_for_room(rm_house_kitchen);
  }
  feed("cake");
  wait_for_room(rm_house);

  EXPECT_THAT(take_events("feed"),
              ElementsAre("other ~tutorial feed_start 1", "other ~tutorial feed_try 1",
                          "other ~tutorial feed_finish 1", "other ~tutorial feed_fridge button_fridge 1",
                          "other ~tutorial feed_exit 1"));
  EXPECT_TRUE(stored("onetime_ev_feed_fridge_button_fridge"));
  EXPECT_TRUE(stored("onetime_ev_feed_exit"));
}

TEST_F(Kitchen, AVisitAfterTheTutorialIsReportedStepByStep) {
  finish_tutorial();
  enter({{"apple", 4}, {"banana", 3}, {"cake", 2}, {"kiwi", 1}});
  tap(food("banana"));
  // Starts 300 above the cake, off its picture, so the drag is reported as a swipe and not as an
  // attempt to feed.
  drag(food("cake") - Vec2{0, 300}, {100, 150});
  // Held for five steps and then moved to the mouth, the apple is reported as feed_move, where the
  // tapped banana was feed_tap.
  touch_down(food("apple"));
  step(5);
  touch_move(lips);
  touch_up();
  tap_button(the<BtnArrowLeftKitchen>());
  press_key(Key::back);

  EXPECT_THAT(take_events("action_feed"),
              ElementsAre("other ~action_feed enter 1", "other ~actions_num 1 action_feed 1",
                          "other ~action_feed try_feed 1", "other ~action_feed feed_success feed_tap 1",
                          "other ~action_feed try_swipe 1", "other ~action_feed try_feed 1",
                          "other ~action_feed feed_success feed_move 1", "other ~action_feed tap_arrows 1",
                          "other ~action_feed exit exit_success 1"));
}

}  // namespace
}  // namespace moss
