/*
 * Shows coin counters and animates a payment. get_coin_anim() books the coins first and creates a
 * bar showing the sum before the payment; a step later the bar launches the coins, counts up at
 * each arrival, then slides out and destroys itself. The stored sum therefore never depends on the
 * animation.
 */
#include "core/effects/coin_bar.hpp"

#include "core/drawing/numbers.hpp"

namespace moss {

SpritePtr coin_sprite(Game& game) {
  return loadSprite(game, "ui/icons/coin.png", "spr_icon_coin");
}

void CoinBar::on_create() {
  mt_enable = false;
  set_sprite(loadSprite(game(), "ui/btns/btn_011.png", "spr_btn_coinbar"));
  show_stored_coins();
}

void CoinBar::add_coin() {
  ++coins;
  pop_.trigger();
}

void CoinBar::draw_bar(Renderer& renderer) {
  self_draw(renderer);
  set_scale(pop_.advance());
  draw_num_max_width(renderer, *this, coins, {x + 28, y}, {.max_width = 56});
}

void CoinBarGive::on_create() {
  // The base call comes first because the resting point is computed from the sprite it sets.
  CoinBar::on_create();
  camera_left_ = world().camera().left;
  const Vec2 corner{camera_left_, view().view_y};
  resting_point_ = corner + sprite()->size() / 2.0 + Vec2{15, 15 + 108};
  hiding_point_ = resting_point_ - Vec2{sprite()->width() + 30, 0};

  const Vec2 aim = corner + Vec2{100, 50};
  // The creation point starts the route, so it must be read before the bar moves to its hiding
  // place. From (400, 650) with the corner at (0, 0), the middle point is (190, 470), give or take
  // the jitter.
  route_ = {{position()}, {aim + Vec2{0.3, 0.7} * (position() - aim), 30}, {resting_point_}};
  move_to(hiding_point_);
  // The delay lets get_coin_anim() fill in the amount after creation.
  send_coins_.set(1);
}

void CoinBarGive::send_coins() {
  // Of a sum that no prize reaches, only the last coins fly.
  constexpr int most_flying_coins = 500;
  coin_to_give = std::min(coin_to_give, most_flying_coins);
  my_coin_fly = fly_items(game(), position(), depth_in_front(game()),
                          {
                              .item_count = coin_to_give,
                              .item_sprite = coin_sprite(game()),
                              .time_all_drop = 1.5 * coin_to_give,
                              .fly_time = 15,
                              .scale_speed = 3,
                              .particles = true,
                              .part_number = 5,
                              .path_rand_points = {route_},
                              .on_arrival = {*this, &CoinBar::add_coin},
                              .on_complete = {*this, &CoinBarGive::leave_soon},
                          });
  // With 1200 stored and 600 given, 500 coins fly, so the bar restarts at 700 and the arrivals
  // bring it to 1200.
  coins = stored_coins(game()) - std::exchange(coin_to_give, 0);
}

void CoinBarGive::on_step() {
  move_to(approach(position(), des ? hiding_point_ : resting_point_, 0.3));
  // The easing slows down near its goal, so being within 3 units counts as hidden.
  if (des && point_distance(position(), hiding_point_) <= 3) return destroy();

  // Reached when no flight is left to call leave_soon(); without this the bar would stay for good.
  const bool is_idle = !send_coins_.running() && !my_coin_fly && !slide_out_.running() && !des;
  if (is_idle) {
    leave_soon();
    show_stored_coins();
  }
}

void CoinBarGive::on_end_step() {
  // The bar lives in room coordinates, so whatever the camera pans sideways is added to its points
  // and to the flight under way.
  const double left = world().camera().left;
  const double pan = left - std::exchange(camera_left_, left);
  x += pan;
  resting_point_.x += pan;
  hiding_point_.x += pan;
  for (FlightPoint& point : route_) point.at.x += pan;
  if (my_coin_fly) my_coin_fly->x += pan;
}

CoinBarGive& get_coin_anim(Game& game, int amount, Vec2 from, Payment payment) {
  if (payment == Payment::give) ud_add(game, "coins", amount);
  auto& bar = instance_create<CoinBarGive>(game, from, depth_in_front(game));
  bar.coin_to_give = amount;
  bar.coins = stored_coins(game) - amount;
  return bar;
}

}  // namespace moss
