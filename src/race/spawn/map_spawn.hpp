#pragma once

#include <memory>
#include <string>

#include "race/spawn/level_piece.hpp"

namespace moss {

/// Loads a packaged level file (".txt" when it has no extension) and spawns it. For a file that is missing
/// or broken it throws LevelError, and spawns nothing.
void map_spawn_from_buffer_file(LevelSpawner& caller, std::string file, Vec2 offset = {0, 0});

/// Creates the record's grounds, then its sprites, then its objects, each with all that is nested in it.
void map_spawn_from_data(LevelSpawner& spawner, const std::shared_ptr<LevelData>& record, Vec2 origin);

}  // namespace moss
