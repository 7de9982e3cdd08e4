#pragma once

#include "runtime/graphics/renderer.hpp"

namespace moss {

/// While it lives, only what lies inside a rectangle is drawn.
class CutOut {
 public:
  CutOut(Renderer& renderer, const Rect& area);
  /// What is drawn fades out over the last `border` units before the edge.
  CutOut(Renderer& renderer, const Rect& area, double border);

 private:
  Renderer::Scope shader_;
};

}  // namespace moss
