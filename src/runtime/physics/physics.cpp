/*
 * Passes each step on to the solver unless paused, and draws the shapes of enabled bodies in lime.
 */
#include "runtime/physics/physics.hpp"

#include "runtime/physics/solver.hpp"

namespace moss {

Physics::Physics(const PhysicsSettings& settings) : solver_(std::make_unique<Solver>(settings)) {}

// Defined here because unique_ptr needs the complete Solver.
Physics::~Physics() = default;

void Physics::step() {
  if (!paused) solver_->step(iterations);
}

void Physics::draw_debug(Renderer& renderer, double alpha) const {
  for (b2Body* body = solver_->world().GetBodyList(); body; body = body->GetNext()) {
    if (body->IsEnabled()) Solver::body_of(*body).draw_outline(renderer, colors::lime, alpha);
  }
}

}  // namespace moss
