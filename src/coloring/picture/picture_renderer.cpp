/*
 * Draws the picture's current pose through one of three shaders, to the screen, into a cached
 * surface or into a target to be read back. At rest, display() repeats the cached pixels and
 * redraws only when the effects have changed; a moving picture is drawn afresh. An export takes
 * alternating calls of draw_export_band() and read_export_band(), with drawn_unread telling whose
 * turn it is. Pixel counts come from drawing region ids and tallying them, at one scale for the
 * whole picture and the finger's patch.
 */
#include "coloring/picture/picture_renderer.hpp"

#include <glm/common.hpp>

#include "coloring/picture/shaders.hpp"
#include "core/util/utilities.hpp"

namespace moss {
namespace {

constexpr Size hit_image_size{1024, 768};
constexpr Size export_size{632, 378};
constexpr int export_bands = 6;  ///< Of 63 rows.

}  // namespace

Renderer& PictureRenderer::renderer() const {
  return picture_.engine().renderer;
}

void PictureRenderer::warm_up() {
  count_pixels_under(picture_.position());
  const Rect area = Rect::around(picture_.position(), patch_.size());
  const auto into_patch = renderer().use_target(patch_, area);
  draw_painted(shd_paint_save, {}, {}, area);
}

void PictureRenderer::display(const PaintEffects& effects) {
  if (renderer().is_discarding()) return;
  if (picture_.puppet.speed == 0) return display_still(effects);
  // A picture that has come alive is painted all over, so only a reveal needs the slower shader.
  draw_painted(effects.reveal().fade() ? shd_paint : shd_paint_save, effects.shown(), effects.reveal(),
               visible_area(picture_.position()));
}

bool PictureRenderer::Still::lacks_only_circle_of(const PaintEffects& effects) const {
  const Reveal& now = effects.reveal();
  if (!now.fade()) return false;
  if (reveal.fade()) {
    // Only the radius may differ, and only upwards: a new reveal starts again at 8, so the larger
    // old radius makes the comparison fail and the whole still is redrawn.
    Reveal grown = reveal;
    grown.fade_rad = std::max(reveal.fade_rad, now.fade_rad);
    return grown == now && shown == effects.shown();
  }
  // Rebuilds the colours from before the tap by giving the region its old paint. If another region
  // changed as well, such as one whose pulse the tap ended, they differ from the still and the
  // circle is not enough.
  ShownColors before_tap = effects.shown();
  before_tap.set(now.fade_idx, now.fade_col, now.fade_col == unpainted ? 0 : 1);
  return shown == before_tap;
}

// The slots lie some four deep, so they are drawn again only when, and where, a colour has changed.
void PictureRenderer::display_still(const PaintEffects& effects) {
  const Rect area = visible_area(picture_.position());
  const Transform to_pixels = Transform::between(renderer().view(), picture_.engine().screen.port());
  const Rect exact = to_pixels.apply(area);
  // Whole pixels let the still be copied one to one. An edge at 10.9 with a width of 100.2 ends at
  // 111.1; from 10, the rounded 101 would stop at 111, so one more pixel is added.
  const Rect pixels = Rect::at(glm::floor(exact.top_left()), glm::ceil(exact.size()) + 1.0);
  const Rect covered = to_pixels.inverse().apply(pixels);

  const bool fits = still_ && still_->pixels.size() == Size{pixels.size()};
  if (!fits) still_ = Still{Surface(pixels.size())};
  if (!fits || still_->shown != effects.shown() || still_->reveal != effects.reveal()) {
    const Reveal& reveal = effects.reveal();
    const Rect circle = Rect::around(reveal.fade_pos, Vec2{2 * reveal.fade_rad}).grown(1);
    const Rect changed = fits && still_->lacks_only_circle_of(effects) ? circle : covered;
    still_->shown = effects.shown();
    still_->reveal = reveal;

    const auto into_still = renderer().use_target(still_->pixels, covered);
    const auto clip = renderer().use_clip(changed);
    // Wipes the old drawing within the clip, or see-through edges would blend with it.
    renderer().fill_rect(covered, colors::white);
    draw_painted(shd_paint, effects.shown(), reveal, area);
  }
  renderer().draw(still_->pixels, covered);
}

void PictureRenderer::order_export(const RegionColors& colors) {
  export_due_ = colors;
}

void PictureRenderer::drop_exports() {
  exporting_.reset();
  export_due_.reset();
}

void PictureRenderer::draw_export_band() {
  if (exporting_ && exporting_->drawn_unread) return;  // It is to be read first, or it is lost.
  if (!exporting_) {
    if (!export_due_) return;
    exporting_.emplace();
    // A copy, since the player may paint on while the bands are drawn: image and colours must tell
    // of the same painting.
    exporting_->colors = *export_due_;
    for (int region = 0; region < region_limit; ++region)
      exporting_->shown.set(region, (*export_due_)[region], 1);
    exporting_->image.size = export_size;
    export_due_.reset();
  }
  if (!export_target_) export_target_.emplace(export_size);

  const auto into_target = renderer().use_target(*export_target_, export_area());
  const Rect band = export_band(exporting_->bands);
  renderer().fill_rect(band, colors::white);
  draw_painted(shd_paint_save, exporting_->shown, Reveal{}, band);
  renderer().flush();
  exporting_->drawn_unread = true;
}

std::optional<PaintingExport> PictureRenderer::read_export_band() {
  if (!exporting_ || !exporting_->drawn_unread) return std::nullopt;
  // From the picture's place to the target's own pixels: band 2 covers rows 126 to 188. Bands are
  // appended from the top down, which puts the rows in order.
  const Rect band = export_band(exporting_->bands).moved(-export_area().top_left());
  const Image drawn = renderer().read(*export_target_, band);
  exporting_->image.bytes.insert(exporting_->image.bytes.end(), drawn.bytes.begin(), drawn.bytes.end());
  exporting_->drawn_unread = false;

  if (++exporting_->bands < export_bands) return std::nullopt;
  PaintingExport painting{std::move(exporting_->image), exporting_->colors};
  exporting_.reset();
  return painting;
}

Rect PictureRenderer::export_area() const {
  return Rect::around(picture_.position(), export_size);
}

Rect PictureRenderer::export_band(int band) const {
  const Rect area = export_area();
  const double height = area.height() / export_bands;
  return {area.left, area.top + height * band, area.right, area.top + height * (band + 1)};
}

void PictureRenderer::draw_painted(const Shader& shader, const ShownColors& shown, const Reveal& reveal,
                                   const Rect& area) const {
  Renderer& out = renderer();
  const auto clip = out.use_clip(area);
  const auto painted = out.use_shader(shader);
  if (paper_) out.set_sampler("s_grid", *paper_);
  // The two arrays fill the shader's exactly: 3 * 128 reals make 96 vectors of four, and 128 make
  // 32. A change of region_limit needs the same change there.
  out.set_uniform("v_colors", shown.col_tar);
  out.set_uniform("f_col_mix", shown.col_mix);
  out.set_uniform("i_fade_idx", reveal.fade_idx);
  out.set_uniform("v_centr", {reveal.fade_pos.x, reveal.fade_pos.y});
  out.set_uniform("v_fadecol", norm_rgb_col(reveal.fade_col));
  out.set_uniform("f_radius", reveal.fade_rad);
  out.set_uniform("v_rect", {area.left, area.top, area.right, area.bottom});
  picture_.self_draw(out);
}

PixelCounts PictureRenderer::count_all_pixels() const {
  Surface target(hit_image_size);
  return count_pixels(target, {0, 0});
}

PixelCounts PictureRenderer::count_pixels_under(Vec2 finger) {
  // Whole units keep the patch on the pixel grid of count_all_pixels(), so that hits compare with
  // areas. A finger at (300.7, 200.2) gives the patch from (290, 190) to (310, 210).
  return count_pixels(patch_, glm::floor(finger) - mix_size / 2.0);
}

PixelCounts PictureRenderer::count_pixels(Surface& target, Vec2 top_left) const {
  Renderer& out = renderer();
  const auto into_target = out.use_target(target, Rect::at(top_left, target.size()));
  const auto ids = out.use_shader(shd_hit);
  out.clear(colors::black, 0);
  picture_.self_draw(out);
  return count_region_pixels(out.read(target));
}

}  // namespace moss
