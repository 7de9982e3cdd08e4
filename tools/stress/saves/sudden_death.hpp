#pragma once

#include "stress/round.hpp"

namespace moss {

/// In each trial a game that does nothing but save is killed, and the next start must find every save that
/// had returned. The seed decides how long it lives; where in a save that falls is the scheduler's doing.
bool kill_while_saving(const Round& round);

}  // namespace moss
