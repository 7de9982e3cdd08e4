#pragma once

#include "bake/job.hpp"

namespace moss {

/// Turns an outline, "NN_name.level", into the level file of that number.
void bake_level(BakeJob& job);

}  // namespace moss
