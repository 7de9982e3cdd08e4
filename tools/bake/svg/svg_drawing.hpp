#pragma once

#include <optional>
#include <string>

#include "runtime/graphics/image.hpp"

namespace moss {

/// SVG elements that refer to nothing outside themselves. Everything here throws BakeError.
class SvgDrawing {
 public:
  explicit SvgDrawing(std::string markup) : markup_(std::move(markup)) {}

  /// The pixels that cover `box`, from its top-left corner, at `density` pixels a unit.
  Image render(const Rect& box, double density) const;

  /// The box, on the grid of pixels, of everything that shows, strokes and blurs included.
  std::optional<Rect> visible_box(double density) const;

 private:
  std::string markup_;
};

/// How many pixels cover a box.
Size pixels_covering(const Rect& box, double density);

}  // namespace moss
