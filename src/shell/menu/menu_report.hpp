#pragma once

#include <string_view>

namespace moss {

class Game;

/// The first entry of a run belongs to the session's start; the later ones say where the player came from.
void report_menu_entry(Game& game);
/// The first exit of a run names the button; the later ones say where the player goes.
void report_menu_exit(Game& game, std::string_view button, std::string_view destination);

}  // namespace moss
