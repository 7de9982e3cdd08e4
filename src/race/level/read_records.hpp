#pragma once

#include "race/level/level_file.hpp"

namespace moss {

/// The JSON text of a level, checked against its vertex block. Throws LevelError.
LevelData read_records(std::string_view text, const VertexBlob& vertices);

}  // namespace moss
