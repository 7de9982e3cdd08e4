#pragma once

namespace moss {

class Game;

/// Fills rm_house.
void build_house(Game& game);

}  // namespace moss
