#pragma once

#include <memory>

#include "platform/vec2.hpp"

namespace moss {

class Texture;

/// A render target. Its pixels start transparent.
class Surface {
 public:
  explicit Surface(Size size);
  Surface(Surface&&) = default;
  Surface& operator=(Surface&&) = default;

  Size size() const;

 private:
  friend class Renderer;

  std::shared_ptr<Texture> texture_;
};

}  // namespace moss
