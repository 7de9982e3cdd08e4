/*
 * Places sprites, parts of them, tiles, surfaces and texts, and hands them to batch_ as textured
 * quads. Sprites in all their forms end in draw_picture(), which takes an area and a placement in
 * the sprite's units, culls, and only then asks SpritePixels for the frame, since that may upload
 * it. Texts are sprites from the cache texts_ and follow the same path. Surfaces skip it, as their
 * texture is already there.
 */
#include <glm/common.hpp>

#include "runtime/graphics/gl/draw_batch.hpp"
#include "runtime/graphics/renderer.hpp"
#include "runtime/graphics/sprite_pixels.hpp"

namespace moss {
namespace {

constexpr Rect whole_texture{0, 0, 1, 1};

Rect whole(const Sprite& sprite) {
  return Rect::at({0, 0}, sprite.size());
}

/// How many units, on average, `placement` squeezes into a pixel of the target.
double squeeze(const Transform& placement, const DrawState& state) {
  // The determinant times the zoom is the number of target pixels that one square unit covers. At
  // half scale and one pixel a unit that is 0.25, so the result is 2. A determinant of 0 must be
  // ruled out by the caller.
  const Vec2 zoom = state.pixels_per_unit();
  return 1 / std::sqrt(std::abs(placement.determinant() * zoom.x * zoom.y));
}

/// The band without the rows into which filtering mixes what lies beyond it.
Rect safely_solid(Rect band, double reach, int frame_height) {
  // An edge of the band that is also the frame's edge stays, as no row lies beyond it. With a
  // reach of 2, rows 10 to 50 of a frame 50 high become 12 to 50.
  if (band.top > 0) band.top += reach;
  if (band.bottom < frame_height) band.bottom -= reach;
  return band;
}

bool is_pixel_for_pixel(Size size, const Rect& area, const DrawState& state) {
  const auto is_near = [](Vec2 a, Vec2 b) { return point_distance(a, b) < 0.01; };
  // The area must land on whole target pixels at the surface's own size. A surface of 320 by 180
  // that fills a port of 1920 by 1080 fails the size test and is smoothed.
  const Rect pixels = Transform::between(state.view, state.port).apply(area);
  return is_near(pixels.size(), size) && is_near(pixels.top_left(), glm::round(pixels.top_left()));
}

}  // namespace

void Renderer::draw(const SpritePtr& sprite, Vec2 at, const Look& look) {
  if (!sprite || state_.discard) return;
  draw(*sprite, Transform::place(at, look.scale, look.angle), look.frame, look.blend, look.alpha);
}

void Renderer::draw(const Sprite& sprite, const Transform& placement, int frame, Color blend, double alpha) {
  if (state_.discard) return;
  // Shifting by the origin first puts the origin, not the top-left corner, where `placement`
  // points, so scaling and turning happen about it.
  draw_picture(sprite, frame, whole(sprite), placement * Transform::place(-sprite.origin()),
               Vertex::at({0, 0}, blend, alpha));
}

void Renderer::draw_stretched(const SpritePtr& sprite, const Rect& area, Color blend, double alpha) {
  // A skeleton has no pixels_ and no size from which to stretch.
  if (!sprite || !sprite->pixels_) return;
  draw_picture(*sprite, 0, whole(*sprite), Transform::between(whole(*sprite), area),
               Vertex::at({0, 0}, blend, alpha));
}

void Renderer::draw_part(const SpritePtr& sprite, const Rect& part, Vec2 top_left, double alpha) {
  if (!sprite) return;
  // The part is cropped but placed by its uncropped corner, so what sticks out of the sprite
  // leaves a gap instead of shifting the rest. A part that starts at -5 and goes to 100 shows the
  // sprite's left edge at 105.
  draw_picture(*sprite, 0, part.cropped(whole(*sprite)), Transform::place(top_left - part.top_left()),
               Vertex::at({0, 0}, colors::white, alpha));
}

void Renderer::draw_tiled(const SpritePtr& sprite, const Rect& area, Vec2 anchor) {
  const Rect seen = area.cropped(state_.view);
  // The last test also keeps the divisions by `tile` below from dividing by zero.
  if (!sprite || state_.discard || !seen.has_area() || !whole(*sprite).has_area()) return;
  const Vec2 tile = sprite->size();
  // The corner of the tile that holds the top left of `seen`. With tiles of 32, an anchor at 0 and
  // `seen` from 40 to 100, it is 32, and the count is 68 / 32 rounded up, 3.
  const Vec2 start = anchor + glm::floor((seen.top_left() - anchor) / tile) * tile;
  const Size count = glm::ceil((Vec2{seen.right, seen.bottom} - start) / tile);
  // Moves `seen` into the coordinates of each tile and lets draw_part() crop it. In the example
  // the columns show 8 to 32, 0 to 32 and 0 to 4 of the sprite.
  for (int row = 0; row < count.y; ++row)
    for (int column = 0; column < count.x; ++column)
      draw_part(sprite, seen.moved(-(start + Vec2{column, row} * tile)), seen.top_left());
}

void Renderer::draw(const Surface& surface, const Rect& area, double alpha) {
  if (state_.discard) return;
  const Vertex tint = Vertex::at({0, 0}, colors::white, alpha);
  // When pixels match one to one, nearest sampling copies them unchanged. Under a shader smooth
  // sampling stays.
  const bool is_exact = !state_.program && is_pixel_for_pixel(surface.size(), area, state_);
  batch_->add_quad({surface.texture_, is_exact ? Sampling::nearest : Sampling::smooth, tint.is_tinted()}, {},
                   area, whole_texture, tint);
}

void Renderer::draw_picture(const Sprite& sprite, int index, const Rect& part, const Transform& placement,
                            const Vertex& tint) {
  // Under a shader or without blending, transparent pixels can leave a mark too.
  const bool skips_transparent = !state_.program && state_.blend != Blend::off;
  // A determinant of 0 would make squeeze() divide by zero.
  if (!sprite.pixels_ || !part.has_area() || placement.determinant() == 0) return;
  if (!state_.shows(placement.apply(part)) || (skips_transparent && tint.alpha == 0)) return;
  // Comes after the culling because the first call uploads the pixels, which a sprite out of view
  // should not cause.
  const SpritePixels::Frame* frame = sprite.pixels_->frame(index);
  if (!frame) return;

  // From here on, areas are in the frame's pixels.
  const Vec2 size = frame->texture->size();
  const Transform from_pixels = placement * Transform::place({0, 0}, Vec2{1 / sprite.density()});
  const double texels = squeeze(from_pixels, state_);
  // In frame pixels: 2 at least, and 6 when three texels fall on a target pixel.
  const double filter_reach = 2 * std::max(1.0, texels);
  const auto& texture = level_for(frame->texture, texels);
  Rect area = Rect::at(part.top_left() * sprite.density(), part.size() * sprite.density());
  // The margin keeps the soft edge that filtering spreads around the visible pixels.
  if (skips_transparent) area = area.cropped(frame->visible.grown(filter_reach));

  const auto add_rows = [&](double top, double bottom, bool solid) {
    const Rect rows{area.left, top, area.right, bottom};
    batch_->add_quad({texture, Sampling::smooth, tint.is_tinted(), solid}, from_pixels, rows,
                     Rect::at(rows.top_left() / size, rows.size() / size), tint);
  };
  // Solid rows need no blending, and a software driver then drops all that they hide.
  const Rect band = area.cropped(safely_solid(frame->solid, filter_reach, frame->texture->size().y));
  // A translucent tint lets the ground through even where the frame is solid, so then all rows go
  // as one blended quad.
  if (tint.alpha < 255 || !band.has_area()) return add_rows(area.top, area.bottom, false);
  // The three quads share edges without overlapping. An area of rows 0 to 100 with a band of 20 to
  // 70 gives 20 to 70 solid, then 0 to 20 and 70 to 100 blended.
  add_rows(band.top, band.bottom, true);
  add_rows(area.top, band.top, false);
  add_rows(band.bottom, area.bottom, false);
}

void Renderer::draw_text(std::string_view text, Vec2 at, const TextLook& look) {
  if (state_.discard || text.empty()) return;
  const Sprite& sprite = texts_.sprite(text, look.size);
  // The anchor is a share of the size and is applied before the turn, so the text turns about it.
  // At 0.5 each way, a text of 100 by 30 moves by (-50, -15).
  draw(sprite, Transform::place(at, {1, 1}, look.angle) * Transform::place(-look.anchor * sprite.size()), 0,
       look.color, look.alpha);
}

Vec2 Renderer::measure_text(std::string_view text, double size) {
  // Renders no glyphs, as the cached sprite fetches its pixels only when they are needed.
  return texts_.sprite(text, size).size();
}

}  // namespace moss
