#pragma once

#include <optional>
#include <span>

#include "platform/vec2.hpp"

namespace moss {

/// Shows parts of the current window's back buffer instead of swapping it, which then keeps its pixels from
/// one picture to the next. Offered by Mesa's GLX (GLX_MESA_copy_sub_buffer).
class SubBufferCopy {
 public:
  /// None where the current context is not GLX's, or GLX cannot copy parts.
  static std::optional<SubBufferCopy> of_current_window();

  /// `parts` are in pixels from the top left of a window `height` pixels high.
  void show(std::span<const PixelRect> parts, int height) const;

 private:
  /// GLX's types stay out of the header.
  using Function = void (*)();

  SubBufferCopy(Function copy, void* display, unsigned long drawable)
      : copy_(copy), display_(display), drawable_(drawable) {}

  Function copy_;
  void* display_;
  unsigned long drawable_;
};

}  // namespace moss
