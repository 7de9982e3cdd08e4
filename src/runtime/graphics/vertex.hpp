#pragma once

#include <cstdint>
#include <span>

#include "runtime/math/color.hpp"
#include "runtime/math/geometry.hpp"

namespace moss {

/// The `vertex_format` of every mesh, in memory and in level files. Its colour is not premultiplied.
struct Vertex {
  float x = 0;
  float y = 0;
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;
  float u = 0;
  float v = 0;

  static Vertex at(Vec2 position, Color color = colors::white, double alpha = 1, Vec2 uv = {0, 0});

  bool is_tinted() const { return (red & green & blue & alpha) != 255; }
};
static_assert(sizeof(Vertex) == 20);

enum class Primitive { triangle_list, triangle_strip };

Rect bounds_of(std::span<const Vertex> vertices);

}  // namespace moss
