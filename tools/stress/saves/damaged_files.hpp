#pragma once

#include "stress/round.hpp"

namespace moss {

/// Plays until the game has written every file that it keeps. Each trial then starts from those files with
/// one of them damaged, or with the disk full: the game must start and play, and leave the others alone.
bool damage_stored_files(const Round& round);

}  // namespace moss
