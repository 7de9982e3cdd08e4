#pragma once

#include "pet_home/actions/action_table.hpp"

namespace moss {

class Game;

// The analytics of the actions.

void report_action_start(Game& game, const PetAction& action);
void report_action_success(Game& game, const PetAction& action);
void report_action_cut(Game& game, const PetAction& action);

/// The next success is reported as owed to a rewarded video.
void note_rewarded_skip(Game& game);

}  // namespace moss
