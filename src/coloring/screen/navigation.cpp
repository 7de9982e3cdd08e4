/*
 * Gives the buttons that lead between pictures and rooms their faces and actions. The two arrows
 * pass a step of +1 or -1 to swap_coloring(), which stays in the room, while the others change
 * rooms. Events go out before the change, so those that name a picture name the one being left.
 */
#include "coloring/screen/navigation.hpp"

#include "coloring/coloring_event.hpp"
#include "coloring/progress/progress_rules.hpp"
#include "coloring/screen/coloring_control.hpp"
#include "core/rooms/room_change.hpp"

namespace moss {

void ColoringNextBtn::on_create() {
  set_sprite(loadSprite(game(), "paint/arrow_right_paintings.png", "spr_paint_arrow_rgt"));
}

void ColoringNextBtn::on_action() {
  send_coloring_event(game(), "next_picture_button", globals().cur_coloring);
  swap_coloring(game(), 1);
}

void ColoringPrewBtn::on_create() {
  set_sprite(loadSprite(game(), "paint/arrow_left_paintings.png", "spr_paint_arrow_lft"));
}

void ColoringPrewBtn::on_action() {
  swap_coloring(game(), -1);
}

void ColoringBtnBack::on_create() {
  set_round_face(sprite_asset(game(), "arrow"));
  track_back_key = true;
}

void ColoringBtnBack::on_action() {
  const std::string& picture = globals().cur_coloring;
  // The stored count includes coins from earlier visits: 3 reports exit_success, 2 reports
  // exit_fail.
  const bool has_paid_all = ud_get(game(), paid_coins_key(picture), 0) >= coins_per_picture;
  send_coloring_event(game(), "exit", picture);
  send_coloring_event(game(), has_paid_all ? "exit_success" : "exit_fail", picture);
  fade_to_room(game(), globals().rm_paint_back);
}

void GoToRoom::on_action() {
  // Without a target, or in the gallery itself, the action ends here.
  if (!go_to_room || world().room() == rm_painting_gallery) return;
  if (world().room() == rm_painting) send_coloring_event(game(), "change_picture_button");
  room_goto_ext(game(), go_to_room, TransitionMode::none);
}

}  // namespace moss
