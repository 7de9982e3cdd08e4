#pragma once

#include <cstdint>

namespace moss {

/// A 24-bit colour with red in the low byte, the form in which colours are stored.
struct Color {
  std::uint32_t value = 0xFFFFFF;

  static constexpr Color rgb(int red, int green, int blue) {
    return {static_cast<std::uint32_t>(red | green << 8 | blue << 16)};
  }
  /// From the usual spelling, 0xRRGGBB.
  static constexpr Color hex(int rrggbb) { return rgb(rrggbb >> 16 & 255, rrggbb >> 8 & 255, rrggbb & 255); }

  constexpr int red() const { return static_cast<int>(value & 255); }
  constexpr int green() const { return static_cast<int>(value >> 8 & 255); }
  constexpr int blue() const { return static_cast<int>(value >> 16 & 255); }

  friend constexpr bool operator==(Color, Color) = default;

  /// One colour tinted by another.
  friend constexpr Color operator*(Color a, Color b) {
    return rgb(a.red() * b.red() / 255, a.green() * b.green() / 255, a.blue() * b.blue() / 255);
  }
};

namespace colors {
inline constexpr Color white = Color::rgb(255, 255, 255);
inline constexpr Color silver = Color::rgb(192, 192, 192);
inline constexpr Color grey = Color::rgb(128, 128, 128);
inline constexpr Color black = Color::rgb(0, 0, 0);
inline constexpr Color red = Color::rgb(255, 0, 0);
inline constexpr Color lime = Color::rgb(0, 255, 0);
inline constexpr Color green = Color::rgb(0, 128, 0);
}  // namespace colors

}  // namespace moss
