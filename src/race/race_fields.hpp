#pragma once

#include <optional>

#include "core/game.hpp"
#include "race/level/level_file.hpp"

namespace moss {

class RaceCar;

RaceCar& create_car_character(Game& game, Vec2 at, double depth);

/// What the race keeps for the length of a run.
struct RaceFields {
  int race_cur_map = 1;      ///< The level that loads next.
  int mini_game_lifes = 20;  ///< One fewer after each lost race.
  double car_pos_x = 0;
  /// Creates the kind of car that races.
  RaceCar& (*car_active)(Game&, Vec2 at, double depth) = create_car_character;
  /// A car created while this is set leaves the camera alone.
  bool free_cam_in_car_redactor = false;
  /// The vertex block of the level, only while it is being spawned.
  std::optional<VertexBlob> load_buffer;
  RoomId paused_room;
};

inline RaceFields& race_fields(Game& game) {
  return game.fields<RaceFields>();
}

}  // namespace moss
