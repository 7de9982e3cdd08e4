/*
 * Plays the fridge room through touches and keys, and checks what they change: stored coins and
 * food, the cards on the shelves, the next room and the reported events. Most tests begin with
 * open(), which restarts the game with a chosen purse, then find a price button or a card by the
 * name of its food and press it. Stored values can change well before the animations catch up, so
 * whether a test looks at once or after some steps is part of what it checks.
 */
#include "core/effects/fly_items.hpp"
#include "pet_home/fridge/btn_food_buy.hpp"
#include "pet_home/fridge/food_buy.hpp"
#include "pet_home/fridge/fridge_buttons.hpp"
#include "pet_home/fridge/fridge_pages.hpp"
#include "pet_home/fridge_visit.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Names = std::vector<std::string_view>;

const Names first_page{"apple", "banana", "cookie", "kiwi", "juice", "cupcake"};
const Names second_page{"sandwich", "breakfast", "ice_cream", "pizza", "cake", "pancakes"};

class Fridge : public GameTest {
 protected:
  // The coins are stored before the launch. The visit is written after it, because it lives in the
  // fields of the running game, and before the room is entered. The leading quit() lets one test
  // open the fridge several times.
  void open(int coins, const FridgeVisit& visit = {.ev_fridge_open_from = "fridge_tap"}) {
    quit();
    set_stored("coins", coins);
    launch_bare();
    game().fields<FridgeVisit>() = visit;
    go_to(rm_house_fridge);
  }

  BtnFoodBuy& price_button(std::string_view name) {
    return the<BtnFoodBuy>([&](const BtnFoodBuy& button) { return button.food.name == name; });
  }
  FoodBuy& card(std::string_view name) {
    return the<FoodBuy>([&](const FoodBuy& card) { return card.food.name == name; });
  }

  /// Shelf by shelf, once a page that was turned has gone.
  Names shelves() {
    step(12);
    Names names;
    // Left to right, upper row first, the same order as first_page and second_page. A point
    // without a card would give a null pointer here, so the page has to stand still before it is
    // read.
    for (const double y : {288, 480}) {
      for (const double x : {224, 512, 800}) names.push_back(world().at_point<FoodBuy>({x, y})->food.name);
    }
    return names;
  }
};

TEST_F(Fridge, ExactCoinsBuyAtOnceAndTheCounterFollowsTheFlight) {
  open(8);
  tap_button(price_button("cupcake"));
  EXPECT_EQ(stored("coins"), 0);
  EXPECT_EQ(stored("food_cupcake"), 1);

  const int& shown = the<BtnLeftTopFridge>().coins;
  EXPECT_EQ(shown, 8);
  // All eight coins leave the purse at once, while the counter sinks coin by coin: from 7 to 0 it
  // takes seven changes at 3 steps each, so 21 steps.
  step_until([&] { return shown == 7; });
  EXPECT_EQ(step_until([&] { return shown == 0; }), 7 * 3);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(Fridge, FoodBoughtWithoutItsCardStillFliesToTheTable) {
  open(3);
  tap(price_button("apple"));
  // Removing the card before the purchase has run its course shows that the flight to the table
  // does not need it as a starting point.
  card("apple").destroy();
  step_until([&] { return stored("coins") == 0; });
  EXPECT_EQ(count<FlyItemsController>(), 2) << "the food and the coins";
}

TEST_F(Fridge, ATapOnTheFoodBuysItAgainWithoutAPause) {
  open(20);
  for (int i = 0; i < 2; ++i) {
    tap(card("juice").icon_point());
    step(8);
  }
  EXPECT_EQ(stored("food_juice"), 2);

  // Two juices took 12 of the 20 coins. The 8 that are left would pay for a third at 6, so an
  // unchanged purse shows that the drag bought nothing.
  drag(card("juice").icon_point(), card("juice").icon_point() + Vec2{0, -35});
  step(12);
  EXPECT_EQ(stored("coins"), 8) << "a drag is no tap";
}

TEST_F(Fridge, TwoPressesAtOnceDoNotSpendTheSameCoinsTwice) {
  // The kiwi takes 5 of the 6 coins. The cookie has to be judged by the 1 coin that remains, and
  // so leads to the shop.
  open(6);
  tap(card("kiwi").icon_point());
  tap(card("cookie").icon_point());
  wait_for_room(rm_dlg);

  EXPECT_EQ(stored("coins"), 1);
  EXPECT_EQ(stored("food_kiwi"), 1);
  EXPECT_EQ(stored("food_cookie"), 0);
  EXPECT_EQ(game().globals.rm_dlg_name, "shop");
  EXPECT_EQ(game().globals.anal_shop_source, "fridge_food_btn");
}

TEST_F(Fridge, TheCounterOpensTheShopWhichComesBackToTheOtherPage) {
  launch_in(rm_house_fridge);
  tap_button(the<BtnLeftTopFridge>());
  wait_for_room(rm_dlg);
  EXPECT_EQ(game().globals.anal_shop_source, "fridge_coin_bar");

  press_key(Key::back);
  wait_for_room(rm_house_fridge);
  EXPECT_EQ(shelves(), second_page);
}

TEST_F(Fridge, ArrowsAndSwipesBetweenThemTurnThePage) {
  open(0);
  EXPECT_EQ(shelves(), first_page);
  tap_button(the<BtnFridgeLeftArrow>());
  EXPECT_EQ(shelves(), second_page);
  // Twelve of each would mean that the cards of the page turned away were still alive.
  EXPECT_EQ(count<FoodBuy>(), 6);
  EXPECT_EQ(count<BtnFoodBuy>(), 6);
  tap_button(the<BtnFridgeRightArrow>());
  EXPECT_EQ(shelves(), first_page);

  drag({100, 130}, {400, 130});
  EXPECT_EQ(shelves(), first_page) << "begun beside an arrow";
  drag({400, 130}, {440, 130});
  EXPECT_EQ(shelves(), first_page) << "too slow";
  // This swipe begins on a card and still turns the page, so a card does not keep the drag for
  // itself.
  drag(card("banana").icon_point(), {200, 260});
  EXPECT_EQ(shelves(), second_page);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(Fridge, AnArrowIsTappedOnlyByTheFingerThatPressedIt) {
  open(0);
  EXPECT_EQ(shelves(), first_page);
  touch_down(the<BtnFridgeLeftArrow>().bbox().centre(), 0);
  touch_down({400, 130}, 1);
  // Finger 1 came down away from the arrow. Its lift must neither complete nor cancel the press of
  // finger 0, whose own lift then turns the page.
  touch_up(1);
  step(10);
  EXPECT_EQ(shelves(), first_page) << "another finger lifted";
  touch_up(0);
  step(10);
  EXPECT_EQ(shelves(), second_page);
}

TEST_F(Fridge, BackLeadsToWhereItWasOpened) {
  const std::pair<const char*, RoomId> cases[]{{"fridge_tap", rm_house},
                                               {"fridge_move_woolin", rm_house},
                                               {"fridge_plus", rm_house_kitchen},
                                               {"fridge_button", rm_house_kitchen}};
  for (const auto& [source, target] : cases) {
    open(0, {.ev_fridge_open_from = source});
    press_key(Key::back);
    EXPECT_EQ(game().globals.room_next_, target) << source;
  }
}

TEST_F(Fridge, TheTableButtonStaysLockedAlsoAfterAPurchase) {
  // The unlocked pass proves that this tap does reach the button; without it, the locked pass
  // could succeed by missing.
  for (const bool locked : {true, false}) {
    open(3, {.ev_fridge_open_from = "fridge_tap", .locked_kitchen_btn = locked});
    tap_button(price_button("apple"));
    tap(the<BtnLeftBottomFridge>());
    step(30);
    EXPECT_EQ(room(), locked ? rm_house_fridge : rm_house_kitchen);
  }
}

TEST_F(Fridge, AVisitIsReportedOnlyAfterTheTutorial) {
  // Plays the same visit twice. open() refills the purse to 3, so the apple can be bought both
  // times.
  const auto events_of_visit = [&] {
    open(3);
    tap_button(price_button("apple"));
    tap_button(the<BtnFridgeLeftArrow>());
    drag({700, 130}, {300, 130});
    press_key(Key::back);
    return take_events("action_fridge");
  };
  EXPECT_THAT(events_of_visit(), IsEmpty());

  set_stored("tutor_checkpoint_5_sleep", 1);
  EXPECT_THAT(events_of_visit(),
              ElementsAre("other ~action_fridge enter fridge_tap 2", "other ~actions_num 1 action_fridge 2",
                          "other ~action_fridge try_buy_food 2", "other ~action_fridge buy_food_success 2",
                          "other ~action_fridge tap_arrows 2", "other ~action_fridge swipe_food 2",
                          "other ~action_fridge exit_fridge exit_success_fridge 2"));
}

}  // namespace
}  // namespace moss
