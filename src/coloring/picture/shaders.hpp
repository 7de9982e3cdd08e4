#pragma once

#include "runtime/graphics/shader.hpp"

namespace moss {

/// Every slot in its bare tint. What is less than half opaque, such as a blush, lets the slots below through.
inline constexpr Shader shd_hit{.name = "shd_hit", .fragment = R"(
  vec4 shade() { return vec4(v_tint.rgb, 1.0) * step(0.5, texture(s_texture, v_uv).a * v_tint.a); }
)"};

/// Finds the paint of a slot that is tinted with a region's id colour. That is the same all over the slot, so
/// it is looked up for the corners and not for each pixel. The arrays are packed four reals to a vector, or
/// they would not fit into the uniforms that every phone has.
inline constexpr std::string_view paint_lookup = R"(
  uniform vec4 v_colors[96];
  uniform vec4 f_col_mix[32];
  uniform int i_fade_idx;
  uniform vec3 v_fadecol;
  out vec4 v_old;       // Takes the place of v_paint beyond the reveal circle.
  out vec2 v_bareness;  // How much of the paper shows within the circle, and beyond it.

  float channel(int index) { return v_colors[index / 4][index % 4]; }

  vec4 painted(vec3 color, float amount) {
    // Dark paint goes on thinner, so that the lines can still be seen on it.
    float cover = mix(0.8, 1.0, max(color.r, max(color.g, color.b)));
    return vec4(mix(vec3(1.0), color, amount * cover), 1.0) * a_tint.a;
  }

  vec2 place(vec2 position) {
    int region = int(a_tint.r * 255.0 + 0.5);
    if (a_tint.g < 0.998 || a_tint.b > 0.002 || region > 127) {
      v_old = v_paint;
      v_bareness = vec2(0.0);
      return position;
    }

    float amount = f_col_mix[region / 4][region % 4];
    v_paint = v_old = painted(vec3(channel(3 * region), channel(3 * region + 1), channel(3 * region + 2)), amount);
    v_bareness = vec2(1.0 - amount);
    if (region == i_fade_idx) {
      v_old = painted(v_fadecol, amount);
      if (v_fadecol == vec3(1.0)) v_bareness.y = 1.0;
    }
    return position;
  }
)";

/// The picture being painted. Blank regions show the squared paper `s_grid`, which tells them from pale
/// paint.
inline constexpr Shader shd_paint{.name = "shd_paint",
                                  .fragment = R"(
  uniform sampler2D s_grid;
  uniform vec4 v_rect;
  uniform vec2 v_centr;
  uniform float f_radius;
  in vec4 v_old;
  in vec2 v_bareness;
  const float grid_units = 24.0;

  vec4 shade() {
    vec2 in_rect = step(v_rect.xy, v_position) * step(v_position, v_rect.zw);
    vec2 from_finger = v_position - v_centr;
    bool revealed = dot(from_finger, from_finger) < f_radius * f_radius;
    vec4 paper = mix(vec4(1.0), texture(s_grid, v_position / grid_units), revealed ? v_bareness.x : v_bareness.y);
    return texture(s_texture, v_uv) * (revealed ? v_paint : v_old) * paper * (in_rect.x * in_rect.y);
  }
)",
                                  .vertex = paint_lookup};

/// The paint alone, with every reveal at its end. A software driver runs this four times as fast.
inline constexpr Shader shd_paint_save{.name = "shd_paint_save", .vertex = paint_lookup};

}  // namespace moss
