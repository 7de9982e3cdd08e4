/*
 * Runs the fridge's corner buttons: the coin counter, the way to the table and the way back.
 * Flying items drive the first two through give_coin and bump, and BumpingBtn turns each bump into
 * a change of scale while drawing.
 */
#include "pet_home/fridge/fridge_buttons.hpp"

#include "core/drawing/numbers.hpp"
#include "core/effects/fly_items.hpp"
#include "core/rooms/room_change.hpp"
#include "core/util/utilities.hpp"
#include "pet_home/fridge_visit.hpp"
#include "pet_home/kitchen/kitchen_buttons.hpp"
#include "services/ads/open_shop.hpp"

namespace moss {

void BumpingBtn::on_draw(Renderer& renderer) {
  const double scale = pop_.advance();
  // The pop advances in any case, but a running button animation keeps control of the scale.
  if (!is_animating()) set_scale(scale);
  Btn::on_draw(renderer);
}

void BtnLeftTopFridge::on_create() {
  set_sprite(loadSprite(game(), "ui/btns/gold_counter.png", "spr_btn_coinbar_fridge"));
  coins = stored_coins(game());
}

void BtnLeftTopFridge::give_coin() {
  --coins;
  bump();
}

void BtnLeftTopFridge::on_action() {
  open_shop(game(), "fridge_coin_bar");
}

void BtnLeftTopFridge::on_draw(Renderer& renderer) {
  // While anything flies, give_coin alone changes the number. With 50 coins and a price of 5 it
  // counts from 50 down to 45, although 45 is stored from the start. Once the flights are over, it
  // follows the stored coins again.
  if (!world().exists<FlyItemsController>()) coins = stored_coins(game());
  BumpingBtn::on_draw(renderer);
  const double scale = look.scale.x;
  draw_num_max_width(renderer, *this, coins, {x + 15, y + 5 * scale}, {.max_width = 80, .max_scale = scale});
}

void BtnLeftBottomFridge::on_create() {
  set_round_face(loadSprite(game(), "ui/icons/eat_table.png", "spr_fridge_pribory"));
  locked = game().fields<FridgeVisit>().locked_kitchen_btn;
  mt_enable = !locked;
  look.alpha = locked ? 0.6 : 1;
}

void BtnLeftBottomFridge::on_end_step() {
  // The end of any button's press switches all buttons on.
  if (locked) mt_enable = false;
}

void BtnLeftBottomFridge::on_action() {
  fade_to_room(game(), rm_house_kitchen);
}

void BtnRightTopFridge::on_create() {
  set_round_face(sprite_asset(game(), "arrow"));
  track_back_key = true;
}

void BtnRightTopFridge::on_action() {
  const std::string& source = game().fields<FridgeVisit>().ev_fridge_open_from;
  // The two kitchen sources lead back to the kitchen; any other value, even an empty one, leads to
  // the house.
  fade_to_room(game(), equals_to_oneof(source, "fridge_plus", "fridge_button") ? rm_house_kitchen : rm_house);
}

void BtnRightTopFridge::on_key_press(Key key) {
  open_dev_kitchen_on(game(), key);
}

}  // namespace moss
