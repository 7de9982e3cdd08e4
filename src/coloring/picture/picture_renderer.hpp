#pragma once

#include "coloring/files/painting_files.hpp"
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

/// An export drawn a band of rows at a time, so that no frame has to draw all of it.
struct BandedExport {
  RegionColors colors;
  ShownColors shown;
  Image image;  ///< The bands read so far.
  int bands = 0;
  bool drawn_unread = false;
};

/// The ways in which a picture is drawn, always in the pose that it has: for the player, for the finger and
/// for the export.
class PictureRenderer {
 public:
  PictureRenderer(const Instance& picture, SpritePtr paper) : picture_(picture), paper_(std::move(paper)) {}

  /// Has the driver prepare the shaders of a tap, so that the first one need not wait for them.
  void warm_up();

  void display(const PaintEffects& effects);

  /// Has the painting in these colours drawn for its export, after any export that is being drawn. An
  /// export ordered while another waits takes its place.
  void order_export(const RegionColors& colors);
  void drop_exports();
  bool is_exporting() const { return exporting_ || export_due_; }
  /// Draws the next band of the export, with the picture in the pose that it has; nothing while the band
  /// drawn last is still to be read.
  void draw_export_band();
  /// Reads the band that was drawn last. Later, when the driver has drawn it, this waits for nothing. Once
  /// the last band is read, gives the painting in its final colours over white.
  std::optional<PaintingExport> read_export_band();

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
  Rect export_area() const;
  Rect export_band(int band) const;

  const Instance& picture_;
  SpritePtr paper_;
  Surface patch_{{mix_size, mix_size}};
  std::optional<Still> still_;
  std::optional<Surface> export_target_;
  std::optional<BandedExport> exporting_;
  std::optional<RegionColors> export_due_;
};

}  // namespace moss
