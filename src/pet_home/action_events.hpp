#pragma once

#include <string>
#include <string_view>

#include "core/analytics/send_event.hpp"

namespace moss {

/// What the child does is reported only once the tutorial is complete.
template <class... Values>
void send_action_event(Game& game, std::string_view topic, const Values&... values) {
  if (is_tutor_compl(game)) send_topic_event(game, topic, values...);
}

/// Counts one more action after the tutorial, and reports its number.
inline void count_action(Game& game, std::string_view action) {
  if (is_tutor_compl(game)) send_topic_event(game, "actions_num", ud_get(game, "ev_actions_num", 0), action);
}

/// Reports a moment of the tutorial once in a player's life. Its flag is named after the values.
template <class... Values>
void send_tutorial_event_once(Game& game, const Values&... values) {
  std::string flag = "onetime_ev";
  ((flag += "_", flag += values), ...);
  if (first_time(game, flag)) send_topic_event(game, "tutorial", values...);
}

}  // namespace moss
