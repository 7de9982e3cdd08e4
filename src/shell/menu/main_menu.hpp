#pragma once

namespace moss {

class Game;

/// Fills rm_menu, or hands over to the age gate when that has been asked for.
void build_main_menu(Game& game);

}  // namespace moss
