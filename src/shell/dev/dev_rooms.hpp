#pragma once

namespace moss {

class Game;

/// Fills rm_dev_menu: the widgets, the developer buttons and the way home.
void build_dev_menu(Game& game);

/// Fills rm_test_room: free space for trying things out, with the path recorder.
void build_test_room(Game& game);

/// Fills rm_house_kitchen_dev with up to three of the player's foods.
void build_dev_kitchen(Game& game);

}  // namespace moss
