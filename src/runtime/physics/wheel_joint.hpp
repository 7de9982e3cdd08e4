#pragma once

#include "runtime/physics/body.hpp"

class b2WheelJoint;

namespace moss {

struct Suspension {
  Vec2 axis{0, 1};
  double frequency = 2;  ///< Of the spring, in hertz.
  double damping_ratio = 0.7;
};

/// Holds a wheel to a chassis by its centre, with a spring and a motor that starts off. The two never
/// collide. It does nothing once either body has gone.
class WheelJoint {
 public:
  WheelJoint(Body& chassis, Body& wheel, const Suspension& suspension);
  WheelJoint(const WheelJoint&) = delete;
  WheelJoint& operator=(const WheelJoint&) = delete;
  ~WheelJoint();

  /// Clockwise, in radians a second.
  void run_motor(double speed);
  void stop_motor();
  void set_max_motor_torque(double torque);

 private:
  friend class Solver;

  Solver& solver_;
  b2WheelJoint* joint_;
};

}  // namespace moss
