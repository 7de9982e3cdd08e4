#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moss {

class Game;

/// What an interrupted action needs in order to resume. Each write leaves the other keys as they were.
struct PrevActionRecord {
  std::optional<double> value;  ///< The need when the action began.
  std::optional<std::string> anim;
  std::optional<double> variant;  ///< Of the sleep.
};

PrevActionRecord get_prev_action_value(Game& game);
void save_prev_action_value(Game& game, double value);
void save_prev_action_anim(Game& game, std::string_view anim, std::optional<int> variant);

}  // namespace moss
