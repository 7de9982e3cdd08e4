#pragma once

#include <memory>

#include "core/game_object.hpp"
#include "runtime/physics/body.hpp"

namespace moss {

/// A wheel of the car.
class CarTire : public GameObject {
 public:
  bool grounded = false;  ///< It has touched the ground in this step.

  /// Gives it its round body, in the group of the track.
  Body& create_tire(double radius, Material material);
  /// Needs create_tire to have run.
  Body& body() { return *fixture_; }

 private:
  void on_begin_step() override;
  void on_contact(const Contact& contact);

  std::unique_ptr<Body> fixture_;
};

}  // namespace moss
