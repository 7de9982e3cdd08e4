/*
 * Composes a painting and the face it is mounted on into one new sprite, by drawing both into an
 * offscreen target and reading the result back.
 */
#include "coloring/gallery/composition.hpp"

#include <glm/common.hpp>

#include "coloring/files/painting_files.hpp"
#include "core/analytics/debug_log.hpp"

namespace moss {
namespace {

constexpr double margins = 28;  ///< Both sides together.
constexpr double largest_side = 512;

}  // namespace

SpritePtr init_pic(Game& game, std::string_view picture, const SpritePtr& face, const Mounting& mounting) {
  SpritePtr painting =
      loadSprite(game, export_path(picture), std::string(mounting.cache_prefix) + std::string(picture));
  dlog(game, "pic_inited");

  const Vec2 face_size = face->size() * mounting.face_scale;
  // A 200 by 100 face at face_scale 2 leaves 372 by 172 inside the margins. A 744 by 688 painting
  // then fits at 0.5 across and 0.25 down; the smaller is taken, so neither side overflows at zoom
  // 1.
  const Vec2 fit = (face_size - margins) / painting->size();
  const double painting_scale = std::min(fit.x, fit.y) * mounting.zoom;

  // Nothing shows beyond the face, so the target ends with it, and is as sharp as it.
  const Vec2 size = glm::min(face_size, largest_side);
  const double density = face->density() / mounting.face_scale;
  Surface target(Size{glm::round(size * density)});
  Renderer& renderer = game.renderer;
  {
    const auto into_target = renderer.use_target(target, Rect::around({0, 0}, size));
    renderer.draw(face, {0, 0}, {.scale = Vec2{mounting.face_scale}});
    // Must follow the face, whose alpha the painting then keeps.
    const auto within_face = renderer.use_blend(Blend::keep_alpha);
    renderer.draw(painting, {0, 0}, {.scale = Vec2{painting_scale}});
  }
  sprite_delete_safe(game, painting);

  SpritePtr composed = renderer.to_sprite(target, density);
  composed->set_origin(composed->size() / 2.0);
  return composed;
}

}  // namespace moss
