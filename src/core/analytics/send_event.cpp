/*
 * Folds an event's values into JSON and sends the result to analytics, the debug output and, where
 * an Sv exists, its on-screen log.
 */
#include "core/analytics/send_event.hpp"

#include <nlohmann/json.hpp>

#include "core/data/get_setting.hpp"
#include "core/data/tuning.hpp"

namespace moss {

std::optional<std::string> event_parameters(std::span<const std::string> values) {
  if (values.empty()) return std::nullopt;

  // All values but the last become keys, and a lone value is a key as well. A, B, C give two keys
  // and the value C.
  const std::size_t keys = std::max<std::size_t>(values.size() - 1, 1);
  nlohmann::json parameters;
  nlohmann::json* innermost = &parameters;
  for (const std::string& key : values.first(keys)) innermost = &(*innermost)[key];
  *innermost = values.size() > 1 ? values.back() : "";
  // Bytes that are not valid UTF-8 are replaced, since dump() would otherwise throw on them.
  return parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void report_event(Game& game, std::string_view name, std::span<const std::string> values) {
  const std::optional<std::string> parameters = event_parameters(values);
  game.platform.analytics.report(name, parameters);

  const std::string entry = std::string(name) + (parameters ? ":" + *parameters : "");
  sd(game, "event " + entry);
  if (auto* sv = game.world.first<Sv>()) sv->log_anal.add(entry);
}

std::string get_vers_anl_str(const Game& game) {
  return is_inst(game) + "_" + std::string(app_version) + "+all_sessions_";
}

}  // namespace moss
