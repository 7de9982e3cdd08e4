/*
 * Shows the lives as a row of icons over empty slots. The controller creates one icon for each
 * slot and, when a life is lost, only sets that icon's flag; the icon then blinks and destroys
 * itself.
 */
#include "race/hud/life_controller.hpp"

namespace moss {

void RaceLife::on_create() {
  set_sprite(loadSprite(game(), "sprites/lifes/lives_slot_2.png", "spr_race_life"));
}

void RaceLife::on_step() {
  constexpr double blink_speed_increment = 0.1;
  constexpr int blinks = 3;
  if (!fade) return;

  // The clamp lets uneven steps end exactly on 0 or 1. The fades run at 0.2, 0.3 and 0.4 a step,
  // and the third one ends with count at 3 and destroys the icon.
  look.alpha = std::clamp(look.alpha + (plus_minus ? blink_speed : -blink_speed), 0.0, 1.0);
  if (plus_minus && at_least(look.alpha, 1)) {
    ++count;
    plus_minus = false;
    blink_speed += blink_speed_increment;
  } else if (!plus_minus && at_most(look.alpha, 0)) {
    if (count >= blinks) destroy();
    plus_minus = true;
  }
}

void LifeController::on_create() {
  set_sprite(loadSprite(game(), "sprites/lifes/lives_base.png", "spr_life_base"));
  empty_slot_ = loadSprite(game(), "sprites/lifes/lives_slot_1.png", "spr_siluet_2");
  for (int slot = 0; slot < lifes_max; ++slot) {
    life_arr[slot] = instance_create<RaceLife>(game(), slot_position(slot), -101);
  }
}

void LifeController::lose_life() {
  lifes = std::max(lifes - 1, 0);
  // The lowered count is also the index of the icon to go: from 5 lives to 4, slot 4 fades. At 0
  // the index stays 0, where the handle may already be empty.
  if (life_arr[lifes]) life_arr[lifes]->fade = true;
}

void LifeController::on_draw(Renderer& renderer) {
  self_draw(renderer);
  for (int slot = 0; slot < lifes_max; ++slot) renderer.draw(empty_slot_, slot_position(slot));
}

}  // namespace moss
