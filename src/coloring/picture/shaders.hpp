#pragma once

#include "runtime/graphics/shader.hpp"

namespace moss {

/// Every slot in its bare tint. What is less than half opaque, such as a blush, lets the slots below through.
inline constexpr Shader shd_hit{.name = "shd_hit", .fragment = R"(
  vec4 shade() { return vec4(v_tint.rgb, 1.0) * step(0.5, texture(s_texture, v_uv).a * v_tint.a); }
)"};

/// Paints each slot that is tinted with a region's id colour. A slot's colours are the same all over it, so
/// they are looked up for its corners and not for each pixel. The arrays are packed four reals to a vector,
/// or they would not fit into the uniforms that every phone has.
///
/// `s_grid` is the paper: its red is the tone of a blank region, its green how well paint covers.
inline constexpr Shader shd_paint{.name = "shd_paint",
                                  .fragment = R"(
  uniform sampler2D s_grid;
  uniform vec4 v_rect;
  uniform vec2 v_centr;
  uniform float f_radius;
  flat in vec4 v_inside;
  flat in vec4 v_outside;
  const float grid_units = 96.0;

  vec4 shade() {
    vec2 in_rect = step(v_rect.xy, v_position) * step(v_position, v_rect.zw);
    vec4 art = texture(s_texture, v_uv) * (v_tint.a * in_rect.x * in_rect.y);
    if (v_inside.a < 0.0) return art * vec4(v_tint.rgb, 1.0);

    vec2 from_finger = v_position - v_centr;
    vec4 paint = dot(from_finger, from_finger) < f_radius * f_radius ? v_inside : v_outside;
    vec2 paper = texture(s_grid, v_position / grid_units).rg;
    return art * vec4(mix(vec3(paper.r), 1.0 - paint.rgb * paper.g, paint.a), 1.0);
  }
)",
                                  .vertex = R"(
  uniform vec4 v_colors[96];
  uniform vec4 f_col_mix[32];
  uniform int i_fade_idx;
  uniform vec3 v_fadecol;
  // Within the reveal circle and beyond it: the light that the paint takes away, and its mix (-1 for line work).
  flat out vec4 v_inside;
  flat out vec4 v_outside;

  float channel(int index) { return v_colors[index / 4][index % 4]; }

  // Dark paint goes on thinner, so that the lines can still be seen on it.
  vec3 pigment(vec3 color) { return (1.0 - color) * mix(0.82, 1.0, max(color.r, max(color.g, color.b))); }

  vec2 place(vec2 position) {
    int region = int(a_tint.r * 255.0 + 0.5);
    if (a_tint.g < 0.998 || a_tint.b > 0.002 || region > 127) {
      v_inside = v_outside = vec4(-1.0);
      return position;
    }
    vec3 color = vec3(channel(3 * region), channel(3 * region + 1), channel(3 * region + 2));
    v_inside = v_outside = vec4(pigment(color), f_col_mix[region / 4][region % 4]);
    if (region == i_fade_idx) v_outside = vec4(pigment(v_fadecol), v_fadecol == vec3(1.0) ? 0.0 : v_inside.a);
    return position;
  }
)"};

/// The export is the display with every colour fully mixed in. Sharing the program spares the first tap a
/// pause for the compiler.
inline constexpr Shader shd_paint_save = shd_paint;

}  // namespace moss
