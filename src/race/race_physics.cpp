#include "race/race_physics.hpp"

#include "runtime/world/world.hpp"

namespace moss {

Physics& race_physics(World& world) {
  // At this scale the car cruises at the speed whose zoom the tap boxes expect. A tenth more and it stalls on
  // hills; a quarter less and it rears.
  constexpr PhysicsSettings settings{.metres_per_unit = 0.022, .gravity = {0, 1}, .sub_steps = 2};
  if (!world.simulation()) world.set_simulation(std::make_unique<Physics>(settings));
  return dynamic_cast<Physics&>(*world.simulation());
}

}  // namespace moss
