#pragma once

#include "core/analytics/send_event.hpp"

namespace moss {

/// Reports an action of the colouring game, with its label when it has one.
template <class... Label>
void send_coloring_event(Game& game, std::string_view action, const Label&... label) {
  send_topic_event(game, "coloring", action, label...);
}

/// The number of the next of something that analytics counts from 1, kept under the key.
inline double take_next_number(Game& game, std::string_view key) {
  const double number = ud_get(game, key, 1);
  ud_set(game, key, number + 1);
  return number;
}

}  // namespace moss
