#pragma once

#include <memory>
#include <span>

#include "runtime/graphics/vertex.hpp"

namespace moss {

struct FrozenMesh;

/// A frozen mesh.
class VertexBuffer {
 public:
  explicit VertexBuffer(std::span<const Vertex> vertices);
  VertexBuffer(VertexBuffer&& other) noexcept;
  VertexBuffer& operator=(VertexBuffer&& other) noexcept;
  ~VertexBuffer();

  int vertex_count() const;

 private:
  friend class Renderer;

  std::shared_ptr<const FrozenMesh> mesh_;  ///< Shared with the draws that hold it.
};

}  // namespace moss
