/*
 * Fills in the derived fields of level records: cache names and positions.
 */
#include "race/level/level_data.hpp"

namespace moss {

SpriteRecord decor_record(const std::string& path) {
  SpriteRecord record;
  record.path = record.global_name = path;
  for (char& letter : record.global_name) {
    if (letter == '/' || letter == '.') letter = '_';
  }
  return record;
}

// The parent's world_pos must be final by now: {100, 50} and a local {10, 5} give {110, 55}, and
// later moves of the parent do not follow.
void place_record(PieceRecord& record, const LevelData& parent, Vec2 local_pos) {
  record.local_pos = local_pos;
  record.origin_pos = parent.world_pos;
  record.world_pos = parent.world_pos + local_pos;
}

}  // namespace moss
