#pragma once

namespace moss {

class Game;

/// Begins a run: loads the user data, counts the run and sets what depends on them.
void startupset(Game& game);

}  // namespace moss
