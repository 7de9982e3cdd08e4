#pragma once

#include <optional>

#include "core/game_object.hpp"

namespace moss {

/// Which point of a row of digits its position gives.
enum class NumberAlign { start = 0, centre = 1, end = 2 };

struct NumberLook {
  double max_width;
  double max_scale = 1;
  NumberAlign align = NumberAlign::centre;
  /// Spreads the digits without enlarging them; the caller's own when not given.
  std::optional<double> scale;
  Color color = colors::white;
};

struct DigitRow {
  double left;
  double advance;
  double digit_scale;
};

DigitRow lay_out_digits(int digits, double x, const NumberLook& look, double scale);

/// Draws a whole number with the digit sprite, at the caller's opacity, shrunk to fit a width.
void draw_num_max_width(Renderer& renderer, const GameObject& caller, int number, Vec2 at,
                        const NumberLook& look);

}  // namespace moss
