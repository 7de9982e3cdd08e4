/*
 * Shows one of two pages of foods and turns them by arrow or swipe. setup_fridge swaps the cards
 * and price buttons, then flips the page number kept in the game's fields, so successive calls
 * alternate. The left arrow also watches for swipes, which end in the same on_action as a tap.
 */
#include "pet_home/fridge/fridge_pages.hpp"

#include <algorithm>

#include "pet_home/fridge/btn_food_buy.hpp"
#include "pet_home/fridge/ev_fridge.hpp"
#include "pet_home/fridge/food_buy.hpp"

namespace moss {
namespace {

constexpr std::array<Vec2, 6> slot_places{
    {{224, 288}, {512, 288}, {800, 288}, {224, 480}, {512, 480}, {800, 480}}};
constexpr Vec2 price_below_card{0, 32};
/// A swipe starts at least this far inside the arrows.
constexpr double swipe_margin = 10;

struct FridgePages {
  int setup_fridge_var = 1;  ///< The page to show next.
};

/// Every slot of both pages has its food.
const FoodType& food_in(int page, int slot) {
  return *std::ranges::find_if(food_types,
                               [=](const FoodType& food) { return food.page == page && food.slot == slot; });
}

void create_food_fridge_buy(Game& game, Vec2 at, const FoodType& food) {
  game.world.create<FoodBuy>(at, 300, food);
  game.world.create<BtnFoodBuy>(at + price_below_card, 200, food);
}

}  // namespace

void setup_fridge(Game& game) {
  // The old cards must be told to leave before the new ones exist, or the new ones would leave
  // too. Cards shrink away, while price buttons go at once.
  game.world.for_all<FoodBuy>(&FoodBuy::leave);
  game.world.destroy_all<BtnFoodBuy>();

  int& page = game.fields<FridgePages>().setup_fridge_var;
  dlog(game, page, "setup_fridge " + as_text(page));
  for (int slot = 1; const Vec2 place : slot_places) {
    create_food_fridge_buy(game, place, food_in(page, slot++));
  }
  // Stores the page for the next call: the first call shows 1 and leaves 2, even for a later
  // visit.
  page = page == 1 ? 2 : 1;
}

void BtnFridgeArrow::on_global_release() {
  // A tap is reported only if this release sets the button's animation going, not if it was
  // already running.
  const bool was_animating = is_animating();
  Btn::on_global_release();
  if (is_animating() && !was_animating) send_fridge_event(game(), "tap_arrows");
}

void BtnFridgeLeftArrow::on_create() {
  set_arrow_face(*this, "spr_page_left");
  mt_global = true;
}

void BtnFridgeLeftArrow::on_global_press() {
  // With the left arrow ending at x = 100 and the right one starting at 924, a swipe may begin
  // from 110 to 914. Without a right arrow it cannot begin.
  const bool is_between_arrows = world().find<BtnFridgeRightArrow>([this](const Btn& right) {
    return mt_mouse_x >= bbox().right + swipe_margin && mt_mouse_x <= right.bbox().left - swipe_margin;
  });
  if (is_between_arrows) {
    swipe_.begin();
  } else {
    swipe_.cancel();
  }
}

void BtnFridgeLeftArrow::on_global_release() {
  BtnFridgeArrow::on_global_release();
  swipe_.cancel();
}

void BtnFridgeLeftArrow::turn_by_swipe() {
  // Calling the action directly skips the arrow's release handling, so a swipe is not reported as
  // an arrow tap too.
  on_action();
  send_fridge_event(game(), "swipe_food");
}

}  // namespace moss
