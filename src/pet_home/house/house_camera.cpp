#include "pet_home/house/house_camera.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/data/tuning.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/hints/help_arrow.hpp"
#include "core/touch/mt_pool.hpp"
#include "pet_home/hud/house_buttons.hpp"
#include "pet_home/pet/new_green_character.hpp"

namespace moss {
namespace {

/// The gain at the start of a drag, and what it gains each step.
constexpr double gain_step = 0.01;
constexpr Rect fridge_door{3447, 117, 3617, 422};

}  // namespace

void MtCameraControllerMainRoom::on_create() {
  mt_global = true;
  move_to({within_limits(view().view_x), view().view_y});
  instance_create<BtnHome>(game(), view().top_right_button(), depth_in_front(game(), 2));
  instance_create<BtnShopHouse>(game(), view().top_left_button(), depth_in_front(game(), 2));
}

double MtCameraControllerMainRoom::within_limits(double left_edge) const {
  return std::clamp(left_edge, x_min, x_max());
}

void MtCameraControllerMainRoom::set_x(double left_edge) {
  x = within_limits(left_edge);
  if (std::round(x) != std::round(previous_position().x)) forget_tap();
}

void MtCameraControllerMainRoom::on_global_press() {
  if (md) return;
  tap_window_.set(seconds(1));
  gl_press_pos = mt_mouse();
  held_at_ = mt_mouse();
  device_mouse_press_ind = mt_globalDevId;
  // A tap on a dialog is not meant for the fridge behind it.
  if (world().exists<Dlg>()) forget_tap();

  md = true;
  drag = mt_mouse_x;
  drag_speed = 0;
  start_speed = gain_step;
  timer = 0;
  timer_start_md = 0;
}

void MtCameraControllerMainRoom::on_step() {
  CameraController::on_step();
  if (world().find<GreenCharacter>([](const GreenCharacter& pet) { return pet.md; })) md = false;
  if (md) {
    follow_finger();
  } else if (!nearly_equal(drag_speed, 0)) {
    coast();
  }
}

// As the view moves, the finger's room x returns toward the anchor, and the view stops when it passes it.
void MtCameraControllerMainRoom::follow_finger() {
  ++timer_start_md;
  const bool is_left = !at_least(mt_mouse_x, drag);
  // A finger resting on a button always wobbles a little: no drag until it has left the tap radius. Until
  // then it has gone nowhere, so its first step out is no turn, however far that step goes.
  if (held_at_) {
    left_of_anchor_ = is_left;
    if (point_distance(*held_at_, mt_mouse()) < tap_radius) return;
    held_at_.reset();
  }
  if (std::exchange(left_of_anchor_, is_left) == is_left) {
    drag_speed = (drag - mt_mouse_x) * start_speed;
    set_x(x + drag_speed);
    start_speed = std::min(start_speed + gain_step, sv_get(game(), "camera_speed_modifier"));
  } else {
    drag = mt_mouse_x;
    drag_speed = 0;
    start_speed = gain_step;
  }
}

void MtCameraControllerMainRoom::coast() {
  set_x(x + drag_speed);
  if (timer >= sv_get(game(), "camera_time_trig")) {
    drag_speed = approach(drag_speed, 0.0, sv_get(game(), "camera_smooth"));
  } else {
    ++timer;
  }
}

void MtCameraControllerMainRoom::on_global_release() {
  if (!std::exchange(md, false)) return;
  const double flick_steps = sv_get(game(), "camera_timer_md_max");
  if (timer_start_md < flick_steps) {
    drag_speed *= sv_get(game(), "camera_flik_mod") * (1 - timer_start_md / flick_steps);
  }

  // The finger that pressed must have stayed put; the tap lands where the lifting finger was.
  const Vec2 pressing_finger = touch_point(game(), device_mouse_press_ind);
  if (gl_press_pos && point_distance(*gl_press_pos, pressing_finger) < tap_radius) tap(mt_mouse());
}

void MtCameraControllerMainRoom::tap(Vec2 point) {
  auto* pet = world().first<NewGreenCharacter>();
  if (pet && fridge_door.contains(point)) pet->go_to_fridge("fridge_tap");
  for (HelpArrow& arrow : world().all<HelpArrow>()) {
    if (arrow.contains(point)) arrow.on_action();
  }
}

void MtCameraControllerMainRoom::on_key_press(Key key) {
  CameraController::on_key_press(key);
  if (!game().is_desktop() || key != Key::digit_1) return;
  const Vec2 pointer = touch_point(game());
  dlog(game(), view().view_x, view().view_y, pointer.x, pointer.y);
}

}  // namespace moss
