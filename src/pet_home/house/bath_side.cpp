/*
 * Passes the start and end of a wash to each instance that also derives from BathSide, found by a
 * cast because the world lists plain instances.
 */
#include "pet_home/house/bath_side.hpp"

#include "runtime/world/world.hpp"

namespace moss {

void bring_bath_side_forward(World& world, double pet_depth) {
  for (Instance& instance : world.all()) {
    if (auto* decor = dynamic_cast<BathSide*>(&instance)) decor->on_wash_start(pet_depth);
  }
}

void put_bath_side_back(World& world) {
  for (Instance& instance : world.all()) {
    if (auto* decor = dynamic_cast<BathSide*>(&instance)) decor->on_wash_end();
  }
}

}  // namespace moss
