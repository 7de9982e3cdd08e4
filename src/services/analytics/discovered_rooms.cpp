/*
 * Keeps the set of entered rooms in memory and mirrors it to a file. Call load before
 * discover_room, because a save rebuilds the whole record from the set and would drop stored rooms
 * that were not loaded.
 */
#include "services/analytics/discovered_rooms.hpp"

#include <nlohmann/json.hpp>

#include "core/analytics/send_event.hpp"
#include "core/data/struct_file.hpp"

namespace moss {
namespace {

/// The record names its own path too, but a file must not choose where the game writes.
constexpr std::string_view file_name = "misc/discovered_rooms.map";

}  // namespace

void DiscoveredRooms::load(Game& game) {
  const std::optional<nlohmann::json> record = load_struct(game, file_name);
  if (!record || !record->contains("rooms")) return;
  const nlohmann::json& stored = record->at("rooms");
  if (!stored.is_object()) return;
  for (const auto& entry : stored.items()) {
    // An entry with any other value is skipped, and so disappears from the file at the next save.
    if (entry.value() == 1) rooms.insert(entry.key());
  }
}

void DiscoveredRooms::discover_room(Game& game, std::string_view room) {
  rooms.emplace(room);
  nlohmann::json record{{"file_name", file_name}};
  for (const std::string& name : rooms) record["rooms"][name] = 1;
  save_struct(game, record, file_name);
  send_anal(game, room);
}

void DiscoveredRooms::send_anal(Game& game, std::string_view room) {
  send_event(game, "discovered", room);
}

}  // namespace moss
