#pragma once

#include "runtime/graphics/gl/gl_object.hpp"
#include "runtime/math/geometry.hpp"

namespace moss {

/// What a VertexBuffer holds, and what is known of its vertices once they are with the driver.
struct FrozenMesh {
  GlBuffer buffer;
  int count = 0;
  Rect bounds;
  bool tinted = false;        ///< Some vertex is not opaque white.
  double tiles_per_unit = 0;  ///< How densely the texture repeats, on average.
};

}  // namespace moss
