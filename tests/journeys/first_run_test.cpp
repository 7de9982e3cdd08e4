#include "core/hints/help_arrow.hpp"
#include "pet_home/fridge/btn_food_buy.hpp"
#include "pet_home/fridge/fridge_buttons.hpp"
#include "pet_home/house_fixture.hpp"
#include "pet_home/kitchen/food_on_plate.hpp"
#include "shell/gates/age_input_list.hpp"
#include "shell/gates/age_input_window.hpp"

namespace moss {
namespace {

using testing::IsEmpty;

class FirstRun : public HouseTest {
 protected:
  void give_a_birth_year() {
    wait_for_room(rm_age_input);
    tap(screen_centre);
    step(10);
    tap(screen_centre + Vec2{0, year_row_space});
    step(seconds(2));
    tap(the<AgeInputBtn>([](auto& button) { return button.type == AgeInputBtn::Type::ok; }));
    tap(the<AgeInputConfirm>());
  }

  void hatch() {
    wait_for_room(rm_hatching);
    step_until([&] {
      tap(screen_centre);
      return room() != rm_hatching;
    });
    wait_for_room(rm_house);
  }

  /// Feeds the pet whatever is nearest, until it has had enough and goes back to the house.
  void feed() {
    wait_for_room(rm_house_kitchen);
    for (int bites = 0; room() == rm_house_kitchen && bites < 20; ++bites) {
      auto* plate = world().find<FoodOnPlate>([](auto& food) { return food.x > 200 && food.x < 800; });
      if (plate) drag(plate->position(), mouth);
      step(seconds(3));
    }
    wait_for_room(rm_house);
  }

  /// Waits until the pet asks for something, and carries it to where the arrow points.
  void follow_the_arrow(NeedKind want, Furniture furniture) {
    step_until([&] { return pet().want == want; });
    EXPECT_EQ(the<HelpArrow>([](auto& arrow) { return !arrow.dest; }).xstart, target(furniture).x);
    drop_on(furniture);
  }

  static constexpr Vec2 mouth{503, 375};
};

TEST_F(FirstRun, TheChildHatchesThePetLearnsToCareForItIsPaidAndFeedsItBoughtFood) {
  age_given = false;
  launch();
  give_a_birth_year();
  hatch();
  const double first_coins = *stored("coins");

  follow_the_arrow(NeedKind::hunger, Furniture::table);
  feed();
  for (const auto& [want, furniture] : {std::pair{NeedKind::toilet, Furniture::toilet},
                                        {NeedKind::boredom, Furniture::skate},
                                        {NeedKind::dirt, Furniture::bath},
                                        {NeedKind::tiredness, Furniture::bed}}) {
    follow_the_arrow(want, furniture);
    ASSERT_EQ(served_need(pet().status), want);
    wait_for_action_end();
  }
  EXPECT_TRUE(is_tutor_compl(game()));
  step_until([&] { return stored("get_coins_prize") == 0; });
  const double coins = first_coins + 4 + 10 + 4 + 7;
  EXPECT_EQ(stored("coins"), coins);
  EXPECT_EQ(count<HelpArrow>(), 0);

  std::string lessons;
  for (const std::string& event : take_events("~tutorial")) {
    lessons += event.substr(event.find("tutorial") + 9, event.size() - event.find("tutorial") - 10);
  }
  EXPECT_EQ(lessons,
            "enter take_woolin feed_start feed_try feed_finish feed_exit toilet_start toilet_finish "
            "skate_start skate_finish wash_start wash_finish sleep_start sleep_finish ");

  pass_time(120);
  drop_on(Furniture::fridge);
  wait_for_room(rm_house_fridge);
  step(seconds(1));
  auto& price = the<BtnFoodBuy>();
  const std::string_view bought = price.food.name;
  const std::string food = food_key(bought);
  const double owned = stored(food).value_or(0);
  tap_button(price);
  EXPECT_EQ(stored(food), owned + 1);
  EXPECT_LT(stored("coins"), coins);

  step(seconds(2));
  tap_button(the<BtnLeftBottomFridge>());
  wait_for_room(rm_house_kitchen);
  step(seconds(1));
  const double hunger = load_char_state(game()).needs.hunger;
  drag(the<FoodOnPlate>([&](auto& plate) { return plate.food.name == bought; }).position(), mouth);
  step(seconds(1));
  EXPECT_EQ(stored(food), owned);
  EXPECT_LT(load_char_state(game()).needs.hunger, hunger);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

// The browser fetches the package part after part, and the game starts on the first: each room must find what
// it shows in the parts that its own needs, and a room of a later part waits for that part.
TEST_F(FirstRun, EachPartOfAPackageInPartsHoldsItsRoomsAndALaterRoomWaitsForItsPart) {
  age_given = false;
  options.package_in_parts = true;
  set_stored("tutor_checkpoint_1_food", 1);
  launch();
  give_a_birth_year();
  step(seconds(5));
  EXPECT_EQ(room(), rm_free_res);
  EXPECT_TRUE(game().platform.package.is_awaited());
  EXPECT_THAT(game().missing_assets, IsEmpty());

  host().package().part_arrived();
  hatch();
  EXPECT_FALSE(game().platform.package.is_awaited());
  for (const auto& [want, furniture] : {std::pair{NeedKind::toilet, Furniture::toilet},
                                        {NeedKind::boredom, Furniture::skate},
                                        {NeedKind::dirt, Furniture::bath},
                                        {NeedKind::tiredness, Furniture::bed}}) {
    follow_the_arrow(want, furniture);
    wait_for_action_end();
  }
  EXPECT_THAT(game().missing_assets, IsEmpty());

  drop_on(Furniture::table);
  step(seconds(5));
  EXPECT_NE(room(), rm_house_kitchen);
  EXPECT_TRUE(game().platform.package.is_awaited());
  host().package().part_arrived();
  EXPECT_TRUE(game().platform.package.is_whole());
  wait_for_room(rm_house_kitchen);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

}  // namespace
}  // namespace moss
