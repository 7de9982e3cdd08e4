#pragma once

#include "bake/level/level_art.hpp"
#include "bake/level/outline.hpp"
#include "race/level/level_file.hpp"

namespace moss {

/// The outline's roads and track objects, and the finish line at its end. Throws BakeError.
void add_course(LevelFile& level, const Outline& outline, const LevelArt& art);

}  // namespace moss
