#pragma once

#include <string_view>

#include "bake/job.hpp"

namespace moss {

inline constexpr std::string_view page_suffix = ".page.svg";

/// Cuts the job's colouring page into its rig, the rig's pictures and its gallery preview (see docs/art.md).
void bake_page(BakeJob& job);

}  // namespace moss
