#pragma once

#include <cstdint>
#include <span>

#include "runtime/graphics/vertex.hpp"

namespace moss {

/// A frozen mesh.
class VertexBuffer {
 public:
  explicit VertexBuffer(std::span<const Vertex> vertices);
  VertexBuffer(VertexBuffer&& other) noexcept;
  VertexBuffer& operator=(VertexBuffer&& other) noexcept;
  ~VertexBuffer();

  int vertex_count() const;
};

}  // namespace moss
