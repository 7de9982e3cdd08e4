/*
 * Draws a number as a row of digit sprites. The layout is worked out first, as a left edge, a step
 * between digits and a digit scale, and both the digits and the developers' guides are then placed
 * from it.
 */
#include "core/drawing/numbers.hpp"

namespace moss {
namespace {

constexpr double digit_advance = 21;

// For x = 100 and a width of 40 the left edge is 80 when centred, 60 for end and 100 for start.
double left_edge(double x, double width, NumberAlign align) {
  return x - (align == NumberAlign::centre ? width / 2 : align == NumberAlign::end ? width : 0);
}

/// The limits of the box and the cell of each digit.
void draw_guides(Renderer& renderer, Vec2 at, const DigitRow& row, int digits, Vec2 box, NumberAlign align) {
  const auto draw_upright = [&](double x, double height, Color color, double alpha) {
    renderer.draw_line({x, at.y - height / 2}, {x, at.y + height / 2}, 1, color, alpha);
  };
  const double left = left_edge(at.x, box.x, align);
  draw_upright(left, box.y, colors::red, 1);
  draw_upright(left + box.x, box.y, colors::red, 1);
  if (align == NumberAlign::centre) draw_upright(at.x, box.y + 10, colors::green, 0.7);

  for (int i = 0; i < digits; ++i) {
    const Vec2 centre{row.left + (i + 0.5) * row.advance, at.y};
    renderer.fill_rect(Rect::around(centre, {row.advance - 2, box.y * row.digit_scale}), colors::silver, 0.7);
  }
}

}  // namespace

// Four digits in a width of 56 give 56 / 84 = 0.67, so at scale 1 the advance is 14 and a row
// centred on 100 starts at 72. At scale 1.5 the advance grows to 21, but the digits stay at 0.67.
// Below 0.1 they shrink no further, so a very long row may exceed the width. `digits` must not be
// 0.
DigitRow lay_out_digits(int digits, double x, const NumberLook& look, double scale) {
  const double fitted = std::min(std::max(look.max_width / (digit_advance * digits), 0.1), look.max_scale);
  const double advance = digit_advance * scale * fitted;
  return {left_edge(x, digits * advance, look.align), advance, fitted};
}

void draw_num_max_width(Renderer& renderer, const GameObject& caller, int number, Vec2 at,
                        const NumberLook& look) {
  const SpritePtr spr_quantity = sprite_asset(caller.game(), "spr_quantity");
  // Negative numbers are shown as 0. This also keeps a minus sign out of the text, whose
  // characters are turned into frame numbers below.
  const std::string text = std::to_string(std::max(number, 0));
  const int digits = static_cast<int>(text.size());
  const double scale = look.scale.value_or(caller.look.scale.x);
  const DigitRow row = lay_out_digits(digits, at.x, look, scale);

  for (int i = 0; i < digits; ++i) {
    renderer.draw(spr_quantity, {row.left + (i + 0.5) * row.advance, at.y},
                  {.frame = text[i] - '0',
                   .scale = Vec2{row.digit_scale},
                   .blend = look.color,
                   .alpha = caller.look.alpha});
  }
  if (caller.game().is_developer_key_held(Key::alt)) {
    draw_guides(renderer, at, row, digits, Vec2{look.max_width, spr_quantity->height()} * scale, look.align);
  }
}

}  // namespace moss
