/*
 * Gives a wheel its physics body and notes whether it touches ground. The flag is cleared as a
 * step begins and set again by contacts, so it has to be read after them.
 */
#include "race/car/car_tire.hpp"

#include "race/race_physics.hpp"
#include "race/terrain/sp_road.hpp"

namespace moss {

Body& CarTire::create_tire(double radius, Material material) {
  const ContactRole role{.kind = body_kind::wheel,
                         .handles = body_kind::terrain | body_kind::road,
                         .on_contact = [this](const Contact& contact) { on_contact(contact); }};
  fixture_ = std::make_unique<Body>(race_physics(world()), *this, Motion::dynamic, role);
  material.collision_group = track_group;
  fixture_->bind({Circle{radius}, material});
  return *fixture_;
}

void CarTire::on_begin_step() {
  grounded = false;
  if (!fixture_) return;
  const double speed = point_distance({0, 0}, fixture_->speed());
  // Faster wheels are damped more: 0.5 at rest, 1.1 at a speed of 400, and 2 from 1000 up.
  fixture_->set_linear_damping(std::clamp(0.5 + 1.5 * speed / 1000, 0.5, 2.0));
}

void CarTire::on_contact(const Contact& contact) {
  // A road met with the normal pointing down lets the wheel pass and does not count as ground.
  if (contact.other_kind == body_kind::road && contact.normal.y > 0) {
    static_cast<SpRoad&>(contact.other).let_through();
  } else {
    grounded = true;
  }
}

}  // namespace moss
