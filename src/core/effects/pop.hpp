#pragma once

#include <algorithm>
#include <cmath>

namespace moss {

/// The quick swell of a counter when something arrives. A pop in the middle of another is smaller, or is
/// lost.
class Pop {
 public:
  void trigger() { scale_float = -scale_float; }

  /// One frame; gives the scale to draw at.
  double advance() {
    scale_float = std::clamp(scale_float + 0.3, -1.0, 1.0);
    return 1 + 0.05 * std::acos(scale_float);
  }

 private:
  double scale_float = 1;
};

}  // namespace moss
