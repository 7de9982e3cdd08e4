#pragma once

#include <cstdint>
#include <functional>

#include "runtime/math/color.hpp"
#include "runtime/physics/fixture.hpp"

class b2Body;

namespace moss {

class Instance;
class Physics;
class Renderer;
class Solver;

/// A set of kinds of body, one bit each. The game says what they mean.
using BodyKinds = std::uint32_t;

struct Contact {
  Instance& other;
  BodyKinds other_kind;
  Vec2 normal;  ///< The way in which the other pushes; zero when either is a sensor.
};

/// Outside a common collision group, two bodies meet only where one handles the other's kind.
struct ContactRole {
  BodyKinds kind = 0;
  BodyKinds handles = 0;
  /// Runs once or more in every step in which it touches a kind that it handles.
  std::function<void(const Contact&)> on_contact;
};

enum class Motion { fixed, kinematic, dynamic };

/// An instance's rigid body, which starts where the instance stands and, when dynamic, moves it.
///
/// Places are in room units, speeds in units a step and angles in clockwise degrees. Masses, forces, impulses
/// and torques are in kilograms, metres and seconds.
class Body {
 public:
  Body(Physics& physics, Instance& owner, Motion motion, ContactRole role = {});
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  /// Polygons without area and links without length are left out.
  void bind(const Fixture& fixture);
  /// Each link of a chain counts as one.
  int shape_count() const;

  /// While inactive, it meets nothing.
  void set_active(bool active);
  bool is_active() const;
  /// A body at rest falls asleep and reports no contacts, unless it is kept awake.
  void keep_awake();

  void move_to(Vec2 position);
  double rotation() const;
  void set_rotation(double degrees);
  void lock_rotation();

  Vec2 speed() const;
  void set_speed(Vec2 speed);
  /// Degrees a second.
  double angular_velocity() const;
  void set_angular_velocity(double degrees);
  void set_linear_damping(double damping);

  double mass() const;
  void apply_impulse(Vec2 impulse, Vec2 at);
  void apply_angular_impulse(double impulse);
  /// These two act during the next step.
  void apply_force(Vec2 force, Vec2 at);
  void apply_torque(double torque);

  void draw_outline(Renderer& renderer, Color color, double alpha = 1) const;

 private:
  friend class Solver;
  friend class WheelJoint;

  bool handles(const Body& other) const { return (role_.handles & other.role_.kind) != 0; }
  void move_owner() const;

  Solver& solver_;
  Instance& owner_;
  ContactRole role_;
  b2Body* body_;
};

}  // namespace moss
