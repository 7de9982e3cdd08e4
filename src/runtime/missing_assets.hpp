#pragma once

#include <set>
#include <string>

namespace moss {

/// Every picture, animation, skin and sound that was asked for in vain. The game plays on without them; this
/// is how tests find out.
using MissingAssets = std::set<std::string>;

}  // namespace moss
