#pragma once

#include <optional>
#include <string>

#include "platform/value.hpp"

namespace moss {

class Game;

/// What should hold between any two steps and does not: coins, food and needs are finite and not negative,
/// every instance is somewhere, instances do not pile up, and no asset has been asked for in vain. The game
/// is not to blame for the user data that it `inherited` at its launch.
std::optional<std::string> broken_invariant(const Game& game, const ValueMap& inherited);

}  // namespace moss
