/*
 * Advances the Box2D world in sub-steps, collects contacts as reports, moves the instances and
 * only then runs the handlers. Box2D's world is locked during its callbacks, so bodies can't be
 * made or destroyed there; waiting lets handlers do both.
 */
#include "runtime/physics/solver.hpp"

#include "runtime/physics/wheel_joint.hpp"
#include "runtime/world/instance.hpp"

namespace moss {

// Gravity comes in units per step squared, so it takes room_speed twice to reach seconds.
Solver::Solver(const PhysicsSettings& settings)
    : settings_(settings), world_(to_metres(settings.gravity * double{room_speed * room_speed})) {
  world_.SetContactFilter(this);
  world_.SetContactListener(this);
  world_.SetDestructionListener(this);
  world_.SetAutoClearForces(false);  // A force acts through all the sub-steps.
}

void Solver::step(int iterations) {
  const float duration = 1.0F / static_cast<float>(room_speed * settings_.sub_steps);
  for (int i = 0; i < settings_.sub_steps; ++i) {
    world_.Step(duration, iterations, iterations);
    // Box2D doesn't call PreSolve for sensors, so their contacts are read from the list after each
    // sub-step.
    note_sensors();
  }
  world_.ClearForces();

  for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody) body_of(*body).move_owner();
  }
  report();
}

void Solver::forget(const Body& body) {
  for (Report& report : reports_) {
    // Blanks the report instead of erasing it, because a handler may destroy a body while report()
    // walks the list.
    if (report.receiver == &body || report.other == &body) report.receiver = nullptr;
  }
}

// One side's interest is enough for both to meet. Groups of 0 or less leave the choice to the
// kinds.
bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const int group = a->GetFilterData().groupIndex;
  if (group > 0 && group == b->GetFilterData().groupIndex) return true;
  const Body& first = body_of(*a->GetBody());
  const Body& second = body_of(*b->GetBody());
  return first.handles(second) || second.handles(first);
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold* /*before*/) {
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const Vec2 normal{manifold.normal.x, manifold.normal.y};
  // Noted before the contact can be disabled, so what passes through a one-way fixture is still
  // reported.
  note(*contact, normal);

  const auto lets_through = [](b2Fixture* fixture, Vec2 push) {
    // Box2D's normal points from A to B, and y grows downwards. For a one-way A, (0, 1) means that
    // B is below and passes; with (0, -1) B rests on top. Box2D enables the contact again at its
    // next update, so this is decided in each sub-step.
    return fixture->GetUserData().pointer == one_way_mark && push.y > 0;
  };
  if (lets_through(contact->GetFixtureA(), normal) || lets_through(contact->GetFixtureB(), -normal)) {
    contact->SetEnabled(false);
  }
}

void Solver::SayGoodbye(b2Joint* joint) {
  static_cast<WheelJoint*>(user_of(joint->GetUserData().pointer))->joint_ = nullptr;
}

void Solver::note(b2Contact& contact, Vec2 normal) {
  Body& a = body_of(*contact.GetFixtureA()->GetBody());
  Body& b = body_of(*contact.GetFixtureB()->GetBody());
  // The normal is turned to point from the other body towards the receiver.
  if (a.handles(b)) reports_.push_back({&a, &b, -normal});
  if (b.handles(a)) reports_.push_back({&b, &a, normal});
}

void Solver::note_sensors() {
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    const bool is_sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (is_sensor && contact->IsTouching()) note(*contact, {0, 0});
  }
}

void Solver::report() {
  for (const auto& [receiver, other, normal] : reports_) {
    // The receiver is tested first: forget() clears it when either body goes, and `other` may then
    // dangle.
    if (!receiver || !receiver->owner_.is_alive() || !other->owner_.is_alive()) continue;
    // A copy, since the handler may well remove the body that holds it.
    if (const auto handler = receiver->role_.on_contact) handler({other->owner_, other->role_.kind, normal});
  }
  reports_.clear();
}

}  // namespace moss
