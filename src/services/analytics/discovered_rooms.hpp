#pragma once

#include <set>
#include <string>
#include <string_view>

namespace moss {

class Game;

/// The stored record of every room that was ever entered on this installation.
class DiscoveredRooms {
 public:
  /// A file that is missing or of the wrong shape counts as empty.
  void load(Game& game);

  bool check_discover(std::string_view room) const { return rooms.contains(room); }
  /// Adds the room, saves the record and reports the visit.
  void discover_room(Game& game, std::string_view room);

 private:
  static void send_anal(Game& game, std::string_view room);

  std::set<std::string, std::less<>> rooms;
};

}  // namespace moss
