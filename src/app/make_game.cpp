/*
 * Builds the game, then gives it its dialog lookup and its rooms, so that a caller can start it at
 * once.
 */
#include "app/make_game.hpp"

#include "app/room_table.hpp"
#include "shell/dialogs/registry.hpp"

namespace moss {

std::unique_ptr<Game> make_game(const Platform& platform, Audio::Output sound_output,
                                BackgroundWork::Workers workers) {
  auto game = std::make_unique<Game>(platform, sound_output, workers);
  game->get_dialog = get_dialog;
  define_rooms(*game);
  return game;
}

}  // namespace moss
