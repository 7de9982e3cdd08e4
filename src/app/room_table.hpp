#pragma once

namespace moss {

class Game;

/// Tells the world of every room and of what it holds.
void define_rooms(Game& game);

}  // namespace moss
