/*
 * Answers remote config and update requests from fixed settings. Each answer is posted to the
 * message queue and not returned to the caller, and a silent setting posts none.
 */
#include "platform/stand_ins/store_stand_ins.hpp"

namespace moss {

void RemoteConfigStandIn::start(std::string_view defaults) {
  // The defaults are split at the first semicolon: "speed;2" stores 2 under "speed", "speed;x"
  // stores 0, and text without a semicolon stores nothing.
  if (const auto semicolon = defaults.find(';'); semicolon != std::string_view::npos) {
    values_[std::string(defaults.substr(0, semicolon))] =
        parse_number(defaults.substr(semicolon + 1)).value_or(0);
  }
  // Comes after the defaults are stored, so number() can still give them when no answer arrives.
  if (settings_.remote_config == RemoteConfigAnswer::silent) return;

  const bool fetched = settings_.remote_config == RemoteConfigAnswer::fetched;
  if (fetched) {
    // Fetched values overwrite defaults of the same name, and the other defaults stay.
    for (const auto& [name, value] : settings_.remote_values) values_[name] = value;
  }
  messages_.post({{{"id", "remote_config"}, {"fetch", fetched ? 1.0 : 0.0}}});
}

double RemoteConfigStandIn::number(std::string_view name) const {
  const auto entry = values_.find(name);
  return entry == values_.end() ? 0 : entry->second;
}

void AppStoreStandIn::request_update(UpdatePrompt prompt) {
  if (answer_ == UpdateAnswer::silent) return;
  const char* closed = prompt == UpdatePrompt::flexible ? "Flexible_close" : "Immediate_close";
  messages_.post({{{"id", "Update"}, {"event", answer_ == UpdateAnswer::latest ? "Last_ver" : closed}}});
}

}  // namespace moss
