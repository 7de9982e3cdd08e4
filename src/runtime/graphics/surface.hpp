#pragma once

#include "platform/vec2.hpp"

namespace moss {

/// A render target. Its pixels start transparent.
class Surface {
 public:
  explicit Surface(Size size);
  ~Surface();

  Size size() const;
};

}  // namespace moss
