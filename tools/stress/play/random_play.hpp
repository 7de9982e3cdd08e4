#pragma once

#include "stress/round.hpp"

namespace moss {

/// In each trial a toddler has the game for a few bouts, on any platform and from a fresh or an advanced
/// save. After each bout a grown-up must be able to go on.
bool play_at_random(const Round& round);

}  // namespace moss
