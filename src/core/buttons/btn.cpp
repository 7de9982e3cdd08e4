/*
 * Turns a touch into one action. A press notes the finger and the place, the release decides
 * whether it was a tap, and click() starts the dip and switches the other buttons off. on_step()
 * plays the dip, switches the buttons on again and runs the action.
 */
#include "core/buttons/btn.hpp"

#include "core/rooms/camera_controller.hpp"
#include "core/sound/sound.hpp"
#include "core/touch/mt_pool.hpp"

namespace moss {

void enable_buttons(World& world, bool enabled) {
  for (Btn& button : world.all<Btn>()) button.mt_enable = enabled;
}

void Btn::set_round_face(SpritePtr icon) {
  set_sprite(sprite_asset(game(), "btn_001"));
  glif = std::move(icon);
}

void Btn::on_press() {
  if (btn_freez > 0) return;
  md = true;
  gl_press_pos = mt_mouse();
  device_mouse_press_ind = mt_devId_p;
}

void Btn::on_global_release() {
  // A button that hears every touch must not let another finger finish its tap.
  if (md && !touch_ended(game(), device_mouse_press_ind)) return;
  const bool is_tap =
      md && point_distance(gl_press_pos, touch_point(game(), device_mouse_press_ind)) < tap_radius;
  md = false;
  if (is_tap) click();
}

void Btn::click() {
  if (btn_frozen) return;
  snd(game(), fx_button);
  dip_.start(*this);
  btn_frozen = true;
  for (Btn& other : world().all<Btn>()) {
    if (&other != this) other.mt_enable = false;
  }
}

void Btn::on_step() {
  // A press turns into no tap once the button or the camera moves under the finger.
  if (md && (has_moved() || world().find<CameraController>(std::mem_fn(&Instance::has_moved)))) md = false;
  if (btn_freez > 0) --btn_freez;

  if (!dip_.running()) {
    btn_frozen = false;
  } else if (dip_.advance(*this)) {
    // This comes before the action, so that an action which switches buttons off has the last
    // word.
    enable_buttons(world(), true);
    on_action();
    btn_freez = debounce_steps;
  }
}

void Btn::on_room_start() {
  if (btn_auto_align) align_ui(*this);
}

void Btn::on_destroy() {
  // A button destroyed during its dip would otherwise leave the others off.
  enable_buttons(world(), true);
}

void Btn::on_draw(Renderer& renderer) {
  self_draw(renderer);
  draw_over(renderer, spr, position(), col);
  draw_over(renderer, glif);
}

void BtnText::on_press() {
  // A restart during the dip would take the shrunken scale for the resting one.
  if (!btn_frozen && !dip_.running()) dip_.start(*this);
}

void BtnText::on_step() {
  if (dip_.advance(*this)) on_action();
}

void BtnText::on_room_start() {
  if (btn_auto_align) align_ui(*this);
}

}  // namespace moss
