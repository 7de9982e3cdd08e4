#pragma once

#include <string_view>

namespace moss {

/// A shader as GLSL ES 3.00 text. Declare it `constexpr`; the renderer compiles it when first used,
/// and knows it by its name.
///
/// `fragment`, when given, defines `vec4 shade()`, which returns a premultiplied colour. It may read
/// `v_position` (room units), `v_uv`, `v_tint` (blend colour and alpha, not premultiplied) and `s_texture`,
/// and may call `plain()` for what would be drawn without it. `vertex`, when given, defines `vec2 place(vec2
/// position)`; it may read `a_tint` and change `v_paint`, by which `plain()` multiplies the texture.
struct Shader {
  std::string_view name;
  std::string_view fragment;
  std::string_view vertex;
};

}  // namespace moss
