#pragma once

#include "race/level/level_data.hpp"

namespace moss {

/// A sample of a level's description as an editor holds it: islands with outlines and scenery, but no meshes.
LevelData my_first_map_to_load();

}  // namespace moss
