/*
 * Turns each event into one JSON object, stamped with the clock's time, and hands it to the log.
 */
#include "platform/stand_ins/local_analytics.hpp"

#include <nlohmann/json.hpp>

namespace moss {

void LocalAnalytics::report(std::string_view name, const std::optional<std::string>& parameters) {
  using Json = nlohmann::ordered_json;
  // Parses without exceptions. Missing parameters become null, and text that is not JSON is logged
  // as a plain string.
  Json params = Json::parse(parameters.value_or("null"), nullptr, false);
  if (params.is_discarded()) params = parameters.value_or("");

  const Json event = {{"time", clock_.now()}, {"name", name}, {"params", params}};
  // Invalid UTF-8 is replaced, because dump would otherwise throw on it.
  log_.write(event.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace moss
