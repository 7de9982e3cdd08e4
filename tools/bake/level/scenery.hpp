#pragma once

#include "bake/level/level_art.hpp"
#include "bake/level/outline.hpp"

namespace moss {

/// Spreads a row's pictures along the ground, in turn and a little unevenly. The front row leaves the level's
/// track objects in the clear.
void add_scenery(LevelData& level, const SceneryRow& row, const GroundLine& ground, const LevelArt& art);

}  // namespace moss
