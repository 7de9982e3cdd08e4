#pragma once

namespace moss {

class Game;

/// Starts the current room's music, unless it plays already, and stops the others.
void play_room_music(Game& game);

}  // namespace moss
