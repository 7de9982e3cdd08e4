#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "runtime/physics/body.hpp"
#include "runtime/physics/physics.hpp"

namespace moss {

/// The Box2D side of Physics, with its change of units and its contact rule. Only this folder includes it.
class Solver final : b2ContactFilter, b2ContactListener, b2DestructionListener {
 public:
  explicit Solver(const PhysicsSettings& settings);

  b2World& world() { return world_; }
  void step(int iterations);
  /// Drops the reports that still wait for a body.
  void forget(const Body& body);

  float to_metres(double units) const { return static_cast<float>(units * settings_.metres_per_unit); }
  b2Vec2 to_metres(Vec2 units) const { return {to_metres(units.x), to_metres(units.y)}; }
  double to_units(float metres) const { return metres / settings_.metres_per_unit; }
  Vec2 to_units(b2Vec2 metres) const { return {to_units(metres.x), to_units(metres.y)}; }

  static Body& body_of(b2Body& body) { return *static_cast<Body*>(user_of(body.GetUserData().pointer)); }
  /// A fixture's user data, when it is one-way.
  static constexpr std::uintptr_t one_way_mark = 1;

 private:
  struct Report {
    Body* receiver;
    Body* other;
    Vec2 normal;
  };

  static void* user_of(std::uintptr_t pointer) {
    return reinterpret_cast<void*>(pointer);  // NOLINT(performance-no-int-to-ptr): as Box2D stores it.
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* before) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* /*fixture*/) override {}

  void note(b2Contact& contact, Vec2 normal);
  void note_sensors();
  void report();

  PhysicsSettings settings_;
  b2World world_;
  std::vector<Report> reports_;
};

}  // namespace moss
