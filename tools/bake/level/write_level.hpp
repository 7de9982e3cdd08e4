#pragma once

#include <string>

#include "race/level/level_file.hpp"

namespace moss {

/// The bytes that read_level turns back into the level.
std::string write_level(const LevelFile& level);

}  // namespace moss
