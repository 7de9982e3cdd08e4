#pragma once

namespace moss {

class Game;

/// Fills rm_house_fridge, where coins buy food.
void build_fridge(Game& game);

}  // namespace moss
