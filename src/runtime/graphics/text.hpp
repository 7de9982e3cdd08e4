#pragma once

#include <memory>
#include <string_view>

#include "platform/package.hpp"
#include "runtime/graphics/image.hpp"

namespace moss {

class Typeface;

/// Style bits of a laid-out text.
namespace text_style {
inline constexpr int align_left = 0;
inline constexpr int heavy = 1;
inline constexpr int align_centre = 2;
inline constexpr int bold = 4;  ///< The typeface is bold by itself; `heavy` thickens it.
inline constexpr int underline = 16;
}  // namespace text_style

/// Lays texts out in the game's typeface, falling back to a second one for glyphs that it lacks.
class TextRenderer {
 public:
  explicit TextRenderer(const Package& package);
  ~TextRenderer();

  struct Layout {
    double size = 30;  ///< The height of a line, in units.
    int style = 0;
    double wrap_width = 0;  ///< In units; 0 breaks only at line breaks.
    double density = 2;     ///< Pixels a unit.
  };

  /// In whole units. A word longer than the wrap width is not broken.
  Vec2 measure(std::string_view text, const Layout& layout);
  /// White glyphs on a transparent ground, at least one pixel each way.
  Image render(std::string_view text, const Layout& layout);

 private:
  std::unique_ptr<Typeface> typeface_;
};

}  // namespace moss
