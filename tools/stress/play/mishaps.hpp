#pragma once

#include "stress/dice.hpp"
#include "stress/play/tablet.hpp"

namespace moss {

/// One thing that the world outside does to a game: a message that nobody asked for, a jump of the clock, a
/// lost network, another window size or a restart.
void cause_mishap(Tablet& tablet, Dice& dice);

/// Draws the window, the language, the network and the ways of the outside services for the next launch.
void choose_circumstances(SessionOptions& options, Dice& dice);

}  // namespace moss
