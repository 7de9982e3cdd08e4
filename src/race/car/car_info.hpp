#pragma once

#include <array>

#include "race/level/collision_groups.hpp"
#include "runtime/physics/fixture.hpp"

namespace moss {

/// A value that upgrades would raise.
struct Graded {
  double base = 0;
  double level = 0;
  double level_step = 0;

  constexpr double value() const { return base + level * level_step; }
};

struct WheelInfo {
  Vec2 pos;  ///< From the body's origin.
  double radius = 25;
  double density = 0;
  double linear_damp = 0.5;
  double angular_damp = 1;
  double restitution = -100;  ///< Whatever it meets decides the bounce.
  bool active = false;        ///< The motor drives it.
  double frequency = 0;
  double damping_ratio = 0;
};

inline constexpr std::size_t wheel_count = 2;

/// How the car is built.
struct CarInfo {
  Graded whell_frict{100, 0, 0.1};
  Graded motor_torque{3000, 0, 5};
  Graded motor_speed_forward{450, 0, 1};
  Graded motor_speed_backwards{-5, 0, -0.5};
  Graded air_control_force{100, 0, 10};

  struct {
    Polygon shape{{{106, -49.5}, {-94, -52}, {-99, -97.5}, {-32, -125}, {38.5, -125.5}, {106, -97}}};
    Material material{.density = 70,
                      .friction = 2,
                      .linear_damping = 0.2,
                      .angular_damping = 10,
                      .collision_group = track_group};
  } fixture;

  /// Rear, then front.
  std::array<WheelInfo, wheel_count> whells{{
      {.pos = {-48, -24}, .density = 100, .frequency = 50, .damping_ratio = 10},
      {.pos = {61, -28}, .density = 70, .active = true, .frequency = 20, .damping_ratio = 1},
  }};
};

}  // namespace moss
