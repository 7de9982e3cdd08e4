/*
 * Holds what the harmful obstacles do when a wheel sets off their sensor. Lava stays where it is
 * and plays its animation, while the plant and the brick are knocked down, which swaps the sensor
 * for a loose box.
 */
#include "race/track/obstacles.hpp"

namespace moss {

void Hazard::on_step() {
  if (bol) return;
  const RaceCar* car = world().first<RaceCar>();
  // A hazard at x 1000 is spent once the rear wheel reaches 940.
  if (!car || car->rear_wheel().x + 60 < x) return;
  bol = true;
  binded.reset();
}

void Hazard::knock_down() {
  // Besides marking it spent, this stops on_step from deleting the loose box bound below.
  bol = true;
  hit_cars({Obstacle::Effect::damage, 7});
  bind_loose_box({.density = 1,
                  .friction = 0.05,
                  .linear_damping = 0.1,
                  .angular_damping = 0.5,
                  .collision_group = debris_group},
                 body_kind::wheel);
  // It does not meet the ground, and without a toss would sink before anyone saw it hit.
  binded->set_speed({30, -22});
  // At a tenth a draw, 15 lasts about 150 draws.
  fade_from(15);
}

void SpLava::on_hit() {
  puppet.play("obst_lava");
  hit_cars({Obstacle::Effect::damage, 1});
  announce("наехал на лаву", "race_sfx/snd_lava.ogg");
}

void SpPlant::on_hit() {
  puppet.play("obst_flycatcher");
  knock_down();
  announce("наехал на плотоядный цветок", "race_sfx/snd_plant.ogg");
}

void SpLego::build_fixture() {
  if (sprite()) sprite()->set_origin({115, 76});
  y += 30;
  bind_sensor(Polygon::box(Vec2{100, 60}));
}

void SpLego::on_hit() {
  knock_down();
  announce("наехал на lego", "race_sfx/snd_lego.ogg");
}

}  // namespace moss
