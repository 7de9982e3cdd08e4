/*
 * Runs the pet in the house by handing each event to the part in charge at the moment: a payout
 * first, then, by status, walk and idle, drag or actions. on_step and on_animation_end make the
 * same choice, so a change to one must be matched in the other. The want is refreshed before a
 * part is chosen, and every step also brings the saved record up to date.
 */
#include "pet_home/pet/new_green_character.hpp"

#include "core/rooms/room_change.hpp"
#include "pet_home/action_events.hpp"
#include "pet_home/fridge_visit.hpp"
#include "pet_home/house/drop_targets.hpp"
#include "pet_home/house/house_camera.hpp"
#include "pet_home/hud/need_buble.hpp"
#include "pet_home/pet/animation_voice.hpp"
#include "pet_home/pet/house_entry.hpp"
#include "pet_home/pet/payout.hpp"
#include "pet_home/pet/pet_debug.hpp"

namespace moss {
namespace {

/// In front of its placed depth.
constexpr double depth_lead = 3;
/// The pet comes no nearer to the ends of the house.
constexpr double wall_margin = 150;

}  // namespace

void NewGreenCharacter::on_create() {
  depth -= depth_lead;
  bubble_ = world().create<NeedBuble>(position(), depth - 1, *this);
  wear_skeleton(anim_char);
  if (game().is_developer_key_held(Key::shift)) log_skeleton_events(*this);
  // The record is not loaded yet and there is no want, so this is the default idle1.
  cut_to(bearing().an_idle);

  tutorial.start();
  enter_house(*this);
  walk.stop();
  walk.choose_target_in(PetWalk::alarm_0_timer);
}

void NewGreenCharacter::on_step() {
  reset_want();
  char_map_data_update(game());

  start_payout_when_due(*this);
  // A payout holds up everything below, while the needs above still move on.
  if (is_paying_out(*this)) return;
  voice.step();

  if (is_idle_or_walking(status)) return live_on_the_floor();
  idle.reset();
  if (status != CharStatus::held) return actions.step();
  if (!drag.step()) return;
  // Landed: it stands where it fell, and its life on the floor goes on in this very step.
  walk.stop();
  live_on_the_floor();
}

void NewGreenCharacter::live_on_the_floor() {
  if (!want) idle.notice_want();
  walk.step();
  idle.step();
}

void NewGreenCharacter::on_end_step() {
  x = std::clamp(x, house_left + wall_margin, house_right - wall_margin);
  y = std::min(y, view().view_y_2);
}

void NewGreenCharacter::on_animation_event(const AnimationEvent& event) {
  if (game().is_developer_key_held(Key::shift)) log_animation_event(*this, event);
  voice_animation_event(game(), event);
}

void NewGreenCharacter::on_animation_end() {
  if (is_paying_out(*this)) return finish_payout(*this);
  reset_want();
  if (is_idle_or_walking(status)) {
    idle.on_animation_end();
  } else if (status == CharStatus::held) {
    drag.on_animation_end();
  } else {
    actions.on_animation_end();
  }
}

void NewGreenCharacter::on_draw(Renderer& renderer) {
  // Both conditions for the mud hold here, so set_skin can only choose the dirt skin.
  if (is_want_wash() && status == CharStatus::idle) set_skin();
  self_draw(renderer);
  actions.green_char_draw_progress_bar(renderer);
  if (bubble_) bubble_->draw_bubble();
}

void NewGreenCharacter::on_draw_end(Renderer& renderer) {
  if (globals().dev_otladka_in_house) draw_needs_overlay(renderer, *this);
}

void NewGreenCharacter::on_key_press(Key key) {
  if (game().is_desktop()) on_developer_key(*this, key);
}

void NewGreenCharacter::on_press() {
  green_char_left_pressed();
  if (auto* camera = house_camera(game())) camera->forget_tap();
  tutorial.stop_hints();
}

void NewGreenCharacter::green_char_left_pressed() {
  // Owed coins are paid before the tutorial can refuse the press, so a refused press pays them
  // too.
  if (is_paying_out(*this)) pay_owed_coins(*this);
  if (actions.running() && !is_tutor_compl(game())) return;
  actions.cut_short();
  send_tutorial_event_once(game(), "take_woolin");
  drag.pick_up();
}

void NewGreenCharacter::on_global_release() {
  green_char_global_left_released();
  tutorial.repeat_hint_later();
}

void NewGreenCharacter::green_char_global_left_released() {
  // A release also arrives when the pet is not held, and then there is nothing to drop.
  if (!md) return;
  world().for_all<DecorForDnd>(&DecorForDnd::drop_pet);
  drag.let_go();
}

void NewGreenCharacter::start_status_in_kitchen() {
  // Set before the update, so that the record names the kitchen and enter_house later puts the pet
  // by the table. The time up to now is still charged at the status saved before.
  status = CharStatus::in_kitchen;
  char_map_data_update(game());
  fade_to_room(game(), rm_house_kitchen);
}

void NewGreenCharacter::start_status_in_fridge() {
  // No status stands for the fridge, so the visit is remembered in FridgeVisit and the pet's
  // status stays as it was.
  char_map_data_update(game());
  go_to_fridge("fridge_move_woolin");
}

void NewGreenCharacter::go_to_fridge(std::string_view opened_from) {
  // The kitchen button is marked as locked while the pet wants something other than food.
  game().fields<FridgeVisit>() = {
      .in_fridge = true,
      .ev_fridge_open_from = std::string(opened_from),
      .locked_kitchen_btn = !is_can_start_status_in_kitchen(),
  };
  fade_to_room(game(), rm_house_fridge);
}

}  // namespace moss
