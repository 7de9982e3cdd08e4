#pragma once

#include <string>

#include "platform/package.hpp"

namespace moss {

/// Throws when the packaged file is a skeleton that does not load or shows a picture that is not there.
void check_if_skeleton(const Package& package, const std::string& path);

}  // namespace moss
