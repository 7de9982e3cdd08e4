#pragma once

#include "bake/job.hpp"

namespace moss {

/// Bakes each sound of a recipe file to an OGG file.
void bake_sounds(BakeJob& job);

}  // namespace moss
