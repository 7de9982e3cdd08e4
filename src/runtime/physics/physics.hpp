#pragma once

#include <memory>

#include "runtime/world/room.hpp"

namespace moss {

class Renderer;
class Solver;

struct PhysicsSettings {
  double metres_per_unit = 0.1;
  Vec2 gravity{0, 0};  ///< Units a step, gained in each step.
  int sub_steps = 1;
};

/// A room's rigid bodies. After each step it moves their instances and then reports every contact.
class Physics final : public Simulation {
 public:
  explicit Physics(const PhysicsSettings& settings);
  ~Physics() override;

  /// While set, nothing moves and nothing is reported.
  bool paused = false;
  /// Of the solver, in each sub-step.
  int iterations = 10;

  void step() override;
  /// Outlines every shape.
  void draw_debug(Renderer& renderer, double alpha) const;

 private:
  friend class Body;

  std::unique_ptr<Solver> solver_;
};

}  // namespace moss
