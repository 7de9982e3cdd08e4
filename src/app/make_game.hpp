#pragma once

#include <memory>

#include "core/game.hpp"

namespace moss {

/// The whole game, with its rooms and dialogs wired up. `start(rm_start)` sets it going.
std::unique_ptr<Game> make_game(const Platform& platform, Audio::Output sound_output,
                                BackgroundWork::Workers workers = BackgroundWork::Workers::threads);

}  // namespace moss
