/*
 * Holds a table of small drawings, one for each way of drawing that is to be met ahead of play.
 * warm_up_shaders draws the entry for its turn, so a caller that counts up from 0 goes through
 * them all, one per call. The pictures are tiny grey swatches in the middle of the view, made
 * afresh for each drawing, and their content does not matter.
 */
#include "app/shader_warm_up.hpp"

#include "coloring/picture/shaders.hpp"
#include "core/drawing/cut_out.hpp"

namespace moss {
namespace {

/// The software driver compiles anew for each side of a texture that is a power of two.
constexpr Size usual_size{6, 6};
// 6 is no power of two and 8 is one, so the four sizes cover neither side, both sides, the width
// alone and the height alone.
constexpr Size tile_size{8, 8};
constexpr Size strip_size{8, 6};
constexpr Size every_kind_of_size[]{usual_size, tile_size, strip_size, {6, 8}};

constexpr Look faded{.alpha = 0.5};

// The bytes are set to 128 because a blank image would otherwise be drawn.
SpritePtr swatch(Size size) {
  Image image = Image::blank(size);
  std::ranges::fill(image.bytes, 128);
  return std::make_shared<Sprite>(std::move(image));
}

void draw_swatch(Renderer& renderer, const Look& look = {}, Size size = usual_size) {
  renderer.draw(swatch(size), renderer.view().centre(), look);
}

void draw_every_size(Renderer& renderer, const Look& look) {
  for (const Size size : every_kind_of_size) draw_swatch(renderer, look, size);
}

template <const Shader& shader>
void draw_with_shader(Renderer& renderer) {
  // The scope has to stay alive until the swatch is drawn, so it needs a name; a temporary would
  // end on this line.
  const auto scope = renderer.use_shader(shader);
  renderer.set_sampler("s_grid", *swatch(usual_size));
  draw_swatch(renderer);
}

void draw_terrain(Renderer& renderer) {
  const Vec2 at = renderer.view().centre();
  // A triangle with legs of 8 units, drawn from a vertex buffer and not as a sprite, once for each
  // texture size that the loop goes through.
  const Vertex corners[]{Vertex::at(at), Vertex::at(at + Vec2{8, 0}), Vertex::at(at + Vec2{0, 8})};
  for (const Size size : {tile_size, strip_size})
    renderer.draw(VertexBuffer(corners), Primitive::triangle_list, swatch(size));
}

// The index is the turn. A new way of drawing is added as an entry here, and the bound in
// warm_up_shaders follows by itself.
constexpr void (*ways_of_drawing[])(Renderer&){
    [](Renderer& renderer) { draw_every_size(renderer, {}); },
    [](Renderer& renderer) { draw_every_size(renderer, faded); },
    [](Renderer& renderer) {
      draw_swatch(renderer, {.scale = {0.2, 0.2}}, {24, 24});
    },
    [](Renderer& renderer) { renderer.fill_rect(renderer.view(), colors::white, faded.alpha); },
    [](Renderer& renderer) { renderer.fill_rect(renderer.view(), colors::white); },
    [](Renderer& renderer) {
      const auto scope = renderer.use_blend(Blend::off);
      draw_swatch(renderer);
    },
    [](Renderer& renderer) {
      const auto scope = renderer.use_blend(Blend::additive);
      draw_swatch(renderer, faded, tile_size);
    },
    [](Renderer& renderer) {
      const CutOut scope(renderer, renderer.view());
      draw_swatch(renderer);
    },
    [](Renderer& renderer) {
      const CutOut scope(renderer, renderer.view(), 1);
      draw_swatch(renderer);
    },
    draw_terrain,
    draw_with_shader<shd_hit>,
    draw_with_shader<shd_paint>,
    draw_with_shader<shd_paint_save>,
};

}  // namespace

void warm_up_shaders(Renderer& renderer, int turn) {
  // Turns past the end draw nothing, so the caller may go on counting. A turn must not be
  // negative, as only the upper end is checked.
  if (turn < std::ssize(ways_of_drawing) && !renderer.is_discarding()) ways_of_drawing[turn](renderer);
}

}  // namespace moss
