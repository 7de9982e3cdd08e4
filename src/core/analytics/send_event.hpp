#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/analytics/debug_log.hpp"

namespace moss {

/// The values folded into nested JSON objects: A, B, C give {"A":{"B":"C"}}, and A alone {"A":""}.
std::optional<std::string> event_parameters(std::span<const std::string> values);

void report_event(Game& game, std::string_view name, std::span<const std::string> values);

/// Reports an analytics event.
template <class... Values>
requires(sizeof...(Values) <= 5) void send_event(Game& game, std::string_view name, const Values&... values) {
  const std::array<std::string, sizeof...(Values)> texts{as_text(values)...};
  report_event(game, name, texts);
}

/// The install status and version with which most events begin.
std::string get_vers_anl_str(const Game& game);

/// The shape of most events: "other", then the prefixed topic, the values, and the run number.
template <class... Values>
void send_topic_event(Game& game, std::string_view topic, const Values&... values) {
  send_event(game, "other", get_vers_anl_str(game) + std::string(topic), values..., ud_get(game, "run", 0));
}

}  // namespace moss
