/*
 * Packs positions, colours and texture places into the small vertices that meshes use, and finds
 * the rectangle around a set of them.
 */
#include "runtime/graphics/vertex.hpp"

#include <algorithm>
#include <cmath>

namespace moss {

Vertex Vertex::at(Vec2 position, Color color, double alpha, Vec2 uv) {
  // Alpha is clamped before it is rounded: 0.5 gives 128, and 1.7 gives 255 instead of wrapping.
  return {.x = static_cast<float>(position.x),
          .y = static_cast<float>(position.y),
          .red = static_cast<std::uint8_t>(color.red()),
          .green = static_cast<std::uint8_t>(color.green()),
          .blue = static_cast<std::uint8_t>(color.blue()),
          .alpha = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)),
          .u = static_cast<float>(uv.x),
          .v = static_cast<float>(uv.y)};
}

Rect bounds_of(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  const auto spot = [](const Vertex& vertex) { return Rect::at({vertex.x, vertex.y}, {0, 0}); };
  // Starting from an empty Rect would pull the room's origin into the bounds.
  Rect bounds = spot(vertices.front());
  for (const Vertex& vertex : vertices) bounds = bounds.joined(spot(vertex));
  return bounds;
}

}  // namespace moss
