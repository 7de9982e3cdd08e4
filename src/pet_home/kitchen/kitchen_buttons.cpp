/*
 * Handles the kitchen's buttons: the ways to the fridge and the house, and the arrows that turn
 * the plates. The arrows only pass the tap on to the carousel, which decides whether it can turn
 * and sets out once too few plates are left. Both ways to the fridge go through open_fridge and
 * differ in the sources they report.
 */
#include "pet_home/kitchen/kitchen_buttons.hpp"

#include "core/rooms/room_change.hpp"
#include "pet_home/fridge_visit.hpp"
#include "pet_home/kitchen/carousel.hpp"
#include "pet_home/kitchen/ev_kitchen.hpp"

namespace moss {
namespace {

/// How far beyond the view's edge an arrow goes.
constexpr double arrow_exit = 150;

void open_fridge(Game& game, std::string_view source, std::string_view tutorial_source) {
  if (!is_tutor_compl(game)) send_tutorial_event_once(game, "feed_fridge", tutorial_source);
  // Stored with the game rather than in the button, so that the source outlasts the change of
  // room.
  game.fields<FridgeVisit>().ev_fridge_open_from = source;
  fade_to_room(game, rm_house_fridge);
}

}  // namespace

void KitchenPlus::on_create() {
  set_sprite(sprite_asset(game(), "spr_plate_plus"));
  set_scale(0);
}

void KitchenPlus::on_room_start() {
  Btn::on_room_start();
  // A plus plate that is there at the room's start shows at full size at once; one added later by
  // Carousel::remove grows from 0.
  set_scale(1);
}

void KitchenPlus::on_step() {
  Btn::on_step();
  // Leaves the scale alone during the button's own animation, which would otherwise be pulled
  // towards 1 each step.
  if (!is_animating()) set_scale(approach(look.scale.x, 1.0, 0.3));
}

void KitchenPlus::on_draw(Renderer& renderer) {
  // Drawn first and without the button's scale, so the plate lies under the plus and keeps its
  // size while the plus grows.
  draw_plate(game(), renderer, position());
  Btn::on_draw(renderer);
}

void KitchenPlus::on_action() {
  open_fridge(game(), "fridge_plus", "plus_food");
}

void BtnArrowKitchen::on_end_step() {
  if (!out) return;
  mt_enable = false;
  // Covers a fifth of the remaining way: with the view's edge at 0, the left arrow goes from 60
  // towards -150, and its first step of 42 takes it to 18.
  x = approach(x, exit_x_, 0.2);
}

void BtnArrowLeftKitchen::on_create() {
  set_arrow_face(*this, "spr_page_left");
  exit_x_ = view().view_x - arrow_exit;
}

void BtnArrowLeftKitchen::on_action() {
  send_feed_event(game(), "tap_arrows");
  world().for_all<Carousel>(&Carousel::turn_left);
}

void BtnArrowRightKitchen::on_create() {
  set_arrow_face(*this, "spr_page_right");
  exit_x_ = view().view_x_2 + arrow_exit;
}

void BtnArrowRightKitchen::on_action() {
  send_feed_event(game(), "tap_arrows");
  world().for_all<Carousel>(&Carousel::turn_right);
}

void BtnLeftTopKitchen::on_create() {
  set_round_face(sprite_asset(game(), "arrow"));
  track_back_key = true;
}

void BtnLeftTopKitchen::on_action() {
  // The tutorial's exit is reported at most once, and no longer after the tutorial is complete.
  if (!is_tutor_compl(game())) send_tutorial_event_once(game(), "feed_exit");
  fade_to_room(game(), rm_house);
}

void BtnRightTopKitchen::on_create() {
  set_round_face(sprite_asset(game(), "spr_fridge_icon"));
}

void BtnRightTopKitchen::on_action() {
  open_fridge(game(), "fridge_button", "button_fridge");
}

void BtnRightTopKitchen::on_key_press(Key key) {
  open_dev_kitchen_on(game(), key);
}

// Both arrows share the same face and differ only in the icon laid on it.
void set_arrow_face(Btn& button, std::string_view icon) {
  button.set_sprite(sprite_asset(button.game(), "btn_002"));
  button.glif = sprite_asset(button.game(), icon);
}

void open_dev_kitchen_on(Game& game, Key key) {
  if (key == Key::keypad_plus && game.is_desktop()) fade_to_room(game, rm_house_kitchen_dev);
}

}  // namespace moss
