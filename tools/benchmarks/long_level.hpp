#pragma once

#include <filesystem>

namespace moss {

/// A copy of the packaged files in which level 01 runs its course so many times.
std::filesystem::path data_with_long_first_level(int times);

}  // namespace moss
