#pragma once

#include <string>
#include <string_view>

#include "platform/value.hpp"

namespace moss {

class Game;

inline constexpr std::string_view app_version = "1.4.2";

/// Loads the user data, adds every missing default and counts the run.
void get_setting(Game& game);

/// "inst", or "reinst" when an earlier version wrote the user data.
const std::string& is_inst(const Game& game);

/// The update-prompt state of a new installation. Its "last_showFlex" is a Timestamp long past.
ValueMap new_update_state(const Game& game);
/// Fills `updMap` from its file, or with a new state.
void load_update_state(Game& game);
void save_update_state(Game& game);

}  // namespace moss
