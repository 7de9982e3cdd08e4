#pragma once

#include <glm/vec2.hpp>

namespace moss {

/// A point or an offset; y grows downward.
using Vec2 = glm::dvec2;
/// A size in pixels.
using Size = glm::ivec2;

}  // namespace moss
