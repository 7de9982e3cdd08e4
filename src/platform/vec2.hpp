#pragma once

#include <glm/vec2.hpp>

namespace moss {

/// A point or an offset; y grows downward.
using Vec2 = glm::dvec2;
/// A size in pixels.
using Size = glm::ivec2;

/// Pixels of the window or of an image, from the top left.
struct PixelRect {
  Size top_left{0, 0};
  Size size{0, 0};
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace moss
