#pragma once

#include <string_view>

#include "runtime/graphics/renderer.hpp"

namespace moss {

class Game;

/// The style of nearly every text.
inline constexpr int centred_bold = text_style::align_centre | text_style::bold;

/// A text in white, to be tinted when drawn, with its origin at the centre of its visible pixels.
SpritePtr _text_to_sprite(Game& game, std::string_view text, double size, int style = 0,
                          double wrap_width = 0);

/// As _text_to_sprite, at the largest size from `size` down that fits the box, or at the smallest legible
/// one.
SpritePtr kvt_resize(Game& game, double size, std::string_view text, int style, double box_width = 0,
                     double box_height = 1000);

/// The width of a sprite's bounding box.
inline double text_render_get_width(const Sprite& sprite) {
  return sprite.bounds().width();
}

/// A "#" breaks the line.
void draw_text_outline_t(Renderer& renderer, Vec2 at, std::string_view text, Color color, Color outline,
                         double scale, double angle);

}  // namespace moss
