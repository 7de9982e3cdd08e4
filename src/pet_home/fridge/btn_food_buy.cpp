/*
 * Sells one portion of a food and then shows the trade. The purchase is settled in the user data
 * before anything flies, so the flights merely animate it: one food goes from its card to the
 * table button, and as many coins as the price go from the counter to the card. Their callbacks
 * make the counter count down and the card and the table button swell. When the coins do not
 * suffice, the shop opens and nothing is bought.
 */
#include "pet_home/fridge/btn_food_buy.hpp"

#include <algorithm>

#include "core/drawing/numbers.hpp"
#include "core/effects/fly_items.hpp"
#include "pet_home/fridge/ev_fridge.hpp"
#include "pet_home/fridge/food_buy.hpp"
#include "pet_home/fridge/fridge_buttons.hpp"
#include "services/ads/open_shop.hpp"

namespace moss {
namespace {

/// From the counter's centre to its coin.
constexpr Vec2 counter_coin{-70, 0};
constexpr double steps_between_coins = 3;
// Caps the spread of the coins' departures: a price of 5 takes 15 steps, while a price of 20 would
// take 60 and is squeezed into 25.
constexpr double longest_payment = 25;

/// Where the bought food starts from, and the coins go to: a food without its card on show is bought in the
/// middle.
Vec2 card_point(const FoodBuy* card) {
  return card ? card->icon_point() : screen_centre;
}

void fly_food_to_table(Game& game, FoodBuy* card, const FoodType& food) {
  if (card) card->restock();
  const BtnLeftBottomFridge* table = game.world.first<BtnLeftBottomFridge>();
  const Vec2 from = card_point(card);
  // Without a table button the food flies to a point 300 beyond the view's corner, out of sight.
  const Vec2 to = table ? table->position() : Vec2{game.view.view_x - 300, game.view.view_y_2 + 300};
  // The crest lies halfway across and, for a target below, above the start. From (500, 300) to
  // (100, 700) it is (300, 220).
  const Vec2 crest = from + (to - from) * Vec2{0.5, -0.2};
  fly_items(game, from, depth_in_front(game),
            {.item_count = 1,
             .item_sprite = food.sprite(game),
             .time_all_drop = 1,
             .fly_time = 15,
             .scale_speed = 5,
             .first_item_scale = 1,
             .food_audio = true,
             .particles = true,
             .path_rand_points = {{{from}, {crest, 50}, {to}}},
             .on_complete = game.world.to_all<BtnLeftBottomFridge>(&BtnLeftBottomFridge::bump)});
}

void fly_coins_to_card(Game& game, int price, FoodBuy* card) {
  BtnLeftTopFridge* counter = game.world.first<BtnLeftTopFridge>();
  // Without a counter there is neither a starting point nor a number to count down, so no coins
  // fly. The price has been taken already.
  if (!counter) return;
  const Vec2 from = counter->position() + counter_coin;
  const Vec2 to = card_point(card);
  // The bend is 30% of the way across but already at the target's height. From (100, 50) to (500,
  // 450) it is (220, 450), so the coins drop first and then sweep sideways.
  const Vec2 bend = from + (to - from) * Vec2{0.3, 1};
  fly_items(game, from, depth_in_front(game),
            {.item_count = price,
             .item_sprite = sprite_asset(game, "coin"),
             .time_all_drop = std::clamp(price * steps_between_coins, 0.0, longest_payment),
             .fly_time = 10,
             .scale_speed = 2,
             .particles = true,
             .part_number = 5,
             .path_rand_points = {{{from}, {bend, 50}, {to, 10}}},
             .on_departure = {*counter, &BtnLeftTopFridge::give_coin},
             .on_arrival = card ? Callback{*card, &FoodBuy::swell} : Callback{}});
}

}  // namespace

void BtnFoodBuy::on_create() {
  set_sprite(sprite_asset(game(), "spr_price_button"));
  set_scale(0.5);
  debounce_steps = 0;
}

void BtnFoodBuy::on_action() {
  // Read once, so that the check, the charge and the number of flying coins agree.
  const int price = food.price(game());
  send_fridge_event(game(), "try_buy_food");
  if (stored_coins(game()) < price) return open_shop(game(), "fridge_food_btn");

  // EvFridge reads this flag when the room ends, to report the visit as a success or a failure.
  for (EvFridge& visit : world().all<EvFridge>()) visit.ev_buy_min_one_food = true;
  send_fridge_event(game(), "buy_food_success");
  food.add_owned(game(), 1);
  ud_add(game(), "coins", -price);

  // After quick page turns, an old card of this food may still be shrinking beside its new one, so
  // leaving cards are passed over. Null if none is left; the flights then use the screen centre.
  FoodBuy* card = world().find<FoodBuy>(
      [this](const FoodBuy& shown) { return shown.food.name == food.name && !shown.is_leaving(); });
  fly_food_to_table(game(), card, food);
  fly_coins_to_card(game(), price, card);
}

void BtnFoodBuy::on_draw(Renderer& renderer) {
  Btn::on_draw(renderer);
  // The offsets follow the button's size: at a scale of 0.5 the coin sits 30 to the left and the
  // number 20 to the right.
  const double scale = look.scale.x;
  draw_over(renderer, sprite_asset(game(), "coin"), {x - 60 * scale, y});
  draw_num_max_width(renderer, *this, food.price(game()), {x + 40 * scale, y},
                     {.max_width = 60, .scale = 2 * scale});
}

}  // namespace moss
