/*
 * Swaps the horn's picture on press and release and plays a random horn sound.
 */
#include "race/hud/klakson.hpp"

#include <fmt/core.h>

namespace moss {

void Klakson::on_create() {
  up_ = loadSprite(game(), "sprites/klakson.png", "spr_race_horn_up");
  pressed_ = loadSprite(game(), "sprites/klakson_press.png", "spr_race_horn_down");
  set_sprite(up_);
}

void Klakson::on_press() {
  if (sprite() == pressed_ || last_horn_) return;
  set_sprite(pressed_);
  last_horn_ = sndPlay(game(), horn_sound(random().integer(0, 8)));
}

// Leaves last_horn_ alone, so a quick second press stays silent for as long as that handle is set.
void Klakson::on_global_release() {
  set_sprite(up_);
}

std::string horn_sound(int number) {
  return fmt::format("race_sfx/klakson_snd/clacson_{}.ogg", number);
}

}  // namespace moss
