#pragma once

#include "race/level/collision_groups.hpp"
#include "runtime/physics/body.hpp"
#include "runtime/physics/physics.hpp"

namespace moss {

class World;

/// The kinds of body for which something in the race has a contact handler.
namespace body_kind {
inline constexpr BodyKinds wheel = 1 << 0;
inline constexpr BodyKinds car = 1 << 1;
inline constexpr BodyKinds terrain = 1 << 2;
inline constexpr BodyKinds road = 1 << 3;
}  // namespace body_kind

/// What every solid piece of a level sets the solver to.
inline constexpr int level_solver_iterations = 5;

/// The physics of the current room, which gets them when first asked.
Physics& race_physics(World& world);

}  // namespace moss
