/*
 * Limits drawing to a rectangle by multiplying the shaded colour by a factor that is 0 outside it,
 * for as long as the shader scope is held.
 */
#include "core/drawing/cut_out.hpp"

namespace moss {
namespace {

constexpr Shader shd_rectCutOut{.name = "shd_rectCutOut", .fragment = R"(
  uniform vec4 v_rect;

  vec4 shade() {
    vec2 inside = step(v_rect.xy, v_position) * step(v_position, v_rect.zw);
    return plain() * inside.x * inside.y;
  }
)"};

constexpr Shader shd_rectCutOutSmooth{.name = "shd_rectCutOutSmooth", .fragment = R"(
  uniform vec4 v_rect;
  uniform float f_border;

  vec4 shade() {
    vec2 inset = min(v_position - v_rect.xy, v_rect.zw - v_position);
    return plain() * clamp(min(inset.x, inset.y) / max(f_border, 0.001), 0.0, 1.0);
  }
)"};

void set_area(Renderer& renderer, const Rect& area) {
  renderer.set_uniform("v_rect", {area.left, area.top, area.right, area.bottom});
}

}  // namespace

CutOut::CutOut(Renderer& renderer, const Rect& area) : shader_(renderer.use_shader(shd_rectCutOut)) {
  set_area(renderer, area);
}

CutOut::CutOut(Renderer& renderer, const Rect& area, double border)
    : shader_(renderer.use_shader(shd_rectCutOutSmooth)) {
  set_area(renderer, area);
  renderer.set_uniform("f_border", {border});
}

}  // namespace moss
