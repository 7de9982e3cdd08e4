#pragma once

#include <memory>

#include <cairo.h>

#include "runtime/graphics/image.hpp"
#include "runtime/math/color.hpp"

namespace moss {

/// Pixels that cairo can draw on and with.
class CairoImage {
 public:
  /// Transparent. Throws BakeError when it would be too large.
  explicit CairoImage(Size size);
  explicit CairoImage(const Image& image, Color tint = colors::white);

  cairo_t* pen() const { return pen_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(pen()); }
  Image pixels() const;

 private:
  std::uint32_t* words() const;

  Size size_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_{nullptr, cairo_destroy};
};

}  // namespace moss
