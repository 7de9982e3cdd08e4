/*
 * Gives the harmless props their reactions. A hit starts an animation, and its end decides whether
 * the prop goes back to idling or is destroyed.
 */
#include "race/track/props.hpp"

namespace moss {

void SpLuja::on_animation_end() {
  if (puppet.is_playing("action")) puppet.play("idle");
}

void SpHvorost::on_hit() {
  puppet.play("action");
  // An obstacle with default values, so what it does to a car is set by the defaults of Obstacle.
  hit_cars({});
}

void SpHvorost::on_animation_end() {
  if (puppet.is_playing("action")) destroy();
}

void SpConus::on_hit() {
  puppet.play("action");
  hit_cars({});
  announce("наехал на konus", "race_sfx/snd_konus.ogg");
}

void SpConus::on_animation_end() {
  // It rests in another idle animation than the one it began with.
  if (puppet.is_playing("action")) puppet.play("idle_2");
}

void SpUfo::build_fixture() {
  bind_sensor(Polygon::box(Vec2{200, 100}), body_kind::wheel | body_kind::car);
  // With 30 percent, a roll of 1 to 30 keeps it and 31 to 100 removes it; 0 always removes it.
  if (random().integer(1, 100) > data->procent_to_spawn) destroy();
}

void SpUfo::on_animation_end() {
  if (puppet.is_playing("broken_falling")) destroy();
}

void SpBox::build_fixture() {
  bind_loose_box({.density = 2,
                  .friction = 0.1,
                  .linear_damping = 0.1,
                  .angular_damping = 0.1,
                  .collision_group = track_group});
}

}  // namespace moss
