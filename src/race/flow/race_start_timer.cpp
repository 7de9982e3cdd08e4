/*
 * Runs the countdown on two clocks. The alarm next_ changes the picture, and destroys the object
 * once none is left, while all_timer moves the camera step by step. An open pause dialog holds
 * both.
 */
#include "race/flow/race_start_timer.hpp"

#include "core/dialogs/dlg.hpp"
#include "race/car/race_car.hpp"
#include "race/hud/klakson.hpp"
#include "race/race_views.hpp"

namespace moss {

void RaceStartTimer::on_create() {
  for (const std::string name : {"3", "2", "1", "go"}) {
    waiting_.push_back(loadSprite(game(), "sprites/start/" + name + ".png", "spr_timer_" + name));
  }
  move_to(screen_centre);
  depth = depth_in_front(game());
  next_.set(repeat_time);
}

void RaceStartTimer::show_next() {
  SpritePtr shown = sprite();
  sprite_delete_safe(game(), shown);
  if (waiting_.empty()) return destroy();

  set_sprite(waiting_.front());
  waiting_.pop_front();
  look.alpha = 0;
  // Waits of 30 steps precede each of the four pictures and "go" stays for 15, so the whole
  // countdown takes 135 steps.
  next_.set(waiting_.empty() ? go_timer : repeat_time);
  sndPlay(game(), horn_sound(0), {.pitch = random().real(0.95, 1)});
}

void RaceStartTimer::on_step() {
  // The added step makes up for the one that passes, so the alarm stands still during a pause.
  if (is_dialog_open(game(), "pause")) return next_.set(next_.remaining() + 1);

  // all_timer starts at 105, which gives a negative value clamped to 0: the camera holds for 15
  // steps, then pulls back over 90.
  const double progress = std::clamp(1 - static_cast<double>(all_timer) / zoom_time, 0.0, 1.0);
  Rect& camera = world_camera(world());
  for (const RaceCar& car : world().all<RaceCar>()) {
    if (car.camera.cam_follow)
      camera = car.camera.pulling_back(camera, car.position(), progress, view().size());
  }
  --all_timer;
}

void RaceStartTimer::on_draw(Renderer& renderer) {
  if (is_drawing_world(game()) || is_dialog_open(game(), "pause")) return;
  look.alpha += 0.2;
  self_draw(renderer);
}

}  // namespace moss
