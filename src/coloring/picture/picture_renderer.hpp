#pragma once

#include "coloring/picture/paint_effects.hpp"
#include "runtime/world/instance.hpp"

namespace moss {

/// Around the picture's position: the part that the screen shows, and the part that takes taps.
inline constexpr double spr_w = 714;
inline constexpr double spr_h = 404;
constexpr Rect visible_area(Vec2 position) {
  return Rect::around(position, {spr_w, spr_h});
}
constexpr Rect tap_area(Vec2 position) {
  return Rect::around(position, {670, 374});
}

/// The ways in which a picture is drawn, always in the pose that it has: for the player, for the finger and
/// for the export.
class PictureRenderer {
 public:
  PictureRenderer(const Instance& picture, SpritePtr paper) : picture_(picture), paper_(std::move(paper)) {}

  /// Has the driver prepare the shaders of a tap, so that the first one need not wait for them.
  void warm_up();

  void display(const PaintEffects& effects);
  /// The painting in its final colours over white.
  Image export_image(const RegionColors& colors) const;

  /// Each region's pixels in the whole hit image, at one pixel a unit.
  PixelCounts count_all_pixels() const;
  /// Each region's pixels in the patch that a finger covers. Only that patch is drawn.
  PixelCounts count_pixels_under(Vec2 finger);

 private:
  static constexpr int mix_size = 20;  ///< The side of the patch.

  /// The picture at rest as the screen last showed it, pixel for pixel.
  struct Still {
    Surface pixels;
    ShownColors shown;
    Reveal reveal;

    /// Whether all that has changed since lies within the reveal's circle.
    bool lacks_only_circle_of(const PaintEffects& effects) const;
  };

  Renderer& renderer() const;
  void display_still(const PaintEffects& effects);
  void draw_painted(const Shader& shader, const ShownColors& shown, const Reveal& reveal,
                    const Rect& area) const;
  PixelCounts count_pixels(Surface& target, Vec2 top_left) const;

  const Instance& picture_;
  SpritePtr paper_;
  Surface patch_{{mix_size, mix_size}};
  std::optional<Still> still_;
};

}  // namespace moss
