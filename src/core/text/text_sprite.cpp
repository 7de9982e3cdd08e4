/*
 * Turns text into sprites or draws it directly with an outline. kvt_resize first measures the text
 * to settle its size, then leaves the rendering to _text_to_sprite.
 */
#include "core/text/text_sprite.hpp"

#include "core/game.hpp"

namespace moss {

SpritePtr _text_to_sprite(Game& game, std::string_view text, double size, int style, double wrap_width) {
  // A negative width is passed on as 0.
  const TextRenderer::Layout layout{.size = size, .style = style, .wrap_width = std::max(wrap_width, 0.0)};
  auto sprite = std::make_shared<Sprite>(game.text.render(text, layout), layout.density);
  sprite->set_origin(sprite->bounds().centre());
  return sprite;
}

SpritePtr kvt_resize(Game& game, double size, std::string_view text, int style, double box_width,
                     double box_height) {
  constexpr double smallest_size = 10;
  const auto fits = [&] {
    const Vec2 needed = game.text.measure(text, {.size = size, .style = style, .wrap_width = box_width});
    return needed.x <= box_width && needed.y <= box_height;
  };
  while (box_width > 0 && size - 2 >= smallest_size && !fits()) size -= 2;
  return _text_to_sprite(game, text, size, style, box_width);
}

void draw_text_outline_t(Renderer& renderer, Vec2 at, std::string_view text, Color color, Color outline,
                         double scale, double angle) {
  std::string lines(text);
  std::ranges::replace(lines, '#', '\n');

  TextLook look{.color = outline, .angle = angle};
  look.size *= scale;
  for (const Vec2 offset : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    renderer.draw_text(lines, at + offset, look);
  }
  // The fill comes last, so that it covers the middle of the four shifted outline copies.
  look.color = color;
  renderer.draw_text(lines, at, look);
}

}  // namespace moss
