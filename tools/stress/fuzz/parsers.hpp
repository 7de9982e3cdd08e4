#pragma once

#include "stress/round.hpp"

namespace moss {

/// In each trial every parser gets a few hundred mutations of real input. It may refuse them in its own way;
/// what it accepts must be usable.
bool fuzz_parsers(const Round& round);

}  // namespace moss
