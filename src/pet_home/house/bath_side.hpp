#pragma once

namespace moss {

class World;

/// Decor by the bath that stands in front of the pet while it washes. An instance takes part by also deriving
/// from this.
class BathSide {
 public:
  virtual ~BathSide() = default;

  virtual void on_wash_start(double pet_depth) = 0;
  /// Also when the wash is cut short.
  virtual void on_wash_end() = 0;
};

void bring_bath_side_forward(World& world, double pet_depth);
void put_bath_side_back(World& world);

}  // namespace moss
