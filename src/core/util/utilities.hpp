#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/game.hpp"

namespace moss {

/// The pieces between separators, without the empty ones.
std::vector<std::string> str_split(std::string_view text, char separator);

/// The number that is left of a text when all but its digits, signs, point and exponent are dropped; else 0.
double safe_real(std::string_view text);

inline void url_open_wrap(const Game& game, std::string_view address) {
  game.platform.device.open_url(address);
}

template <class T, class... Candidates>
constexpr bool equals_to_oneof(const T& value, const Candidates&... candidates) {
  return ((value == candidates) || ...);
}

/// Whether the span from `position` to `position + size` touches the range.
constexpr bool is_sprite_in_range(double position, double size, double low, double high) {
  return position + size >= low && position <= high;
}

/// Red, green and blue from 0 to 1, as shaders take them.
constexpr std::array<float, 3> norm_rgb_col(Color color) {
  return {color.red() / 255.0F, color.green() / 255.0F, color.blue() / 255.0F};
}

/// How far the value lies from `low` to `high`: 0 below `low`, 1 above `high`, whichever of the two is
/// the larger.
constexpr double lecf(double low, double high, double value) {
  if (value < low) return 0;
  if (value > high) return 1;
  return (value - low) / (high - low);
}

/// The number from 0 to `max` that equals the value modulo `max + 1`.
constexpr int wrap(int value, int max) {
  return (value % (max + 1) + max + 1) % (max + 1);
}

/// A whole number from 0 to `n` that is not excluded. One must be free.
int irandom_ex_(Random& random, int n, std::span<const int> excluded);

template <std::same_as<int>... Excluded>
int irandom_ex(Random& random, int n, Excluded... excluded) {
  return irandom_ex_(random, n, std::array<int, sizeof...(Excluded)>{excluded...});
}

/// So many different whole numbers from `low` to `high`. There must be that many.
std::vector<int> irandom_arr(Random& random, int low, int high, int count);

template <class Array>
auto array_to_list(const Array& array) {
  return std::vector(std::begin(array), std::end(array));
}

/// The first position of the value, or -1.
template <class Array, class T>
constexpr int array_find(const Array& array, const T& value) {
  const auto found = std::find(std::begin(array), std::end(array), value);
  return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
}

/// The elements that equal none of the values.
template <class T, class... Values>
std::vector<T> array_remVals(std::vector<T> array, const Values&... values) {
  std::erase_if(array, [&](const T& element) { return equals_to_oneof(element, values...); });
  return array;
}

/// The first point of a grid, column by column, that no instance of the type covers.
template <class T>
std::optional<Vec2> place_btn_grid(const Game& game, Vec2 start, Vec2 spacing, int columns, int rows) {
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const Vec2 point = start + spacing * Vec2{column, row};
      if (!game.world.at_point<T>(point)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace moss
