/*
 * Measures a span of vertices once, copies it into a static OpenGL buffer and keeps both behind a
 * shared pointer to const. The constructor needs a current OpenGL context and leaves the new
 * buffer bound to GL_ARRAY_BUFFER.
 */
#include "runtime/graphics/vertex_buffer.hpp"

#include <algorithm>
#include <functional>

#include "runtime/graphics/gl/frozen_mesh.hpp"

namespace moss {
namespace {

/// Taken over every third triangle of a strip, which are the triangles of a list.
double tiles_per_unit(std::span<const Vertex> vertices) {
  // Both sums hold doubled areas, and the factor cancels in the ratio. A right triangle with legs
  // of 10 units and texture legs of 1 gives 100 and 1, so the result is 0.1.
  double room_area = 0;
  double texture_area = 0;
  for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
    const Vertex& a = vertices[first];
    const Vertex& b = vertices[first + 1];
    const Vertex& c = vertices[first + 2];
    room_area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    texture_area += std::abs((b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u));
  }
  return room_area > 0 ? std::sqrt(texture_area / room_area) : 0;
}

}  // namespace

VertexBuffer::VertexBuffer(std::span<const Vertex> vertices) {
  auto mesh = std::make_shared<FrozenMesh>();
  mesh->count = static_cast<int>(vertices.size());
  mesh->bounds = bounds_of(vertices);
  mesh->tinted = std::any_of(vertices.begin(), vertices.end(), std::mem_fn(&Vertex::is_tinted));
  mesh->tiles_per_unit = tiles_per_unit(vertices);
  glBindBuffer(GL_ARRAY_BUFFER, mesh->buffer.name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
  mesh_ = std::move(mesh);
}

VertexBuffer::VertexBuffer(VertexBuffer&& other) noexcept = default;
VertexBuffer& VertexBuffer::operator=(VertexBuffer&& other) noexcept = default;
VertexBuffer::~VertexBuffer() = default;

int VertexBuffer::vertex_count() const {
  // A moved-from buffer has no mesh.
  return mesh_ ? mesh_->count : 0;
}

}  // namespace moss
