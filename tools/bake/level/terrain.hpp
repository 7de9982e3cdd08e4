#pragma once

#include "bake/level/ground_line.hpp"
#include "bake/level/level_art.hpp"
#include "race/level/level_file.hpp"

namespace moss {

/// The earth under the line with its edge, cut into pieces so that only those in view are drawn.
void add_ground(LevelFile& level, const GroundLine& line, const LevelArt& art);

/// A one-way road along the line. `under_texture` may be empty.
void add_road(LevelFile& level, const GroundLine& line, const LevelArt& art, const std::string& texture,
              const std::string& under_texture);

}  // namespace moss
