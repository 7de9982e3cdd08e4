#pragma once

namespace moss {

class Game;

/// Fills rm_hatching, where the pet is born on the first run.
void build_hatching(Game& game);

}  // namespace moss
