/*
 * Paints the change of rooms from a picture of the old room and the live application surface of
 * the new. Creation takes the picture and stops the runtime from drawing that surface itself. Each
 * post-draw then paints both and advances pos until it reaches 1, and destruction hands the
 * surface back to the runtime.
 */
#include "core/rooms/swap_room.hpp"

namespace moss {
namespace {

/// Four taps across `blur_lvl` texels: enough to smear a picture that is moving fast.
constexpr Shader shd_hrz_blur{.name = "shd_hrz_blur", .fragment = R"(
  uniform float blur_lvl;
  uniform float pixel_size;

  vec4 shade() {
    vec2 gap = vec2(blur_lvl * pixel_size / 4.0, 0.0);
    return (texture(s_texture, v_uv - 1.5 * gap) + texture(s_texture, v_uv - 0.5 * gap) +
            texture(s_texture, v_uv + 0.5 * gap) + texture(s_texture, v_uv + 1.5 * gap)) / 4.0;
  }
)"};

}  // namespace

double get_pos_easing_anim(Easing curve, double pos) {
  switch (curve) {
    case Easing::slow_start: return pos * pos;
    case Easing::slow_start_and_end: return pos * pos * (3 - 2 * pos);
    default: return pos;
  }
}

void SwapRoom::on_create() {
  persistent = true;
  old_room_ = screen_to_sprite(game());
  game().screen.draws_application_surface = false;
}

void SwapRoom::on_destroy() {
  game().screen.draws_application_surface = true;
}

void SwapRoom::on_post_draw(Renderer& renderer) {
  const Surface& new_room = *game().screen.application_surface();
  const bool slides = type == TransitionMode::blurred_slide;
  if (slides) {
    draw_slide(renderer, new_room);
  } else {
    draw_cross_fade(renderer, new_room);
  }

  const double anim_sped = slides ? 0.04 : 0.1;
  // Advanced after drawing, so the first frame shows pos 0; a cross-fade takes 10 frames and a
  // slide 25.
  pos += anim_sped;
  if (at_least(pos, 1)) destroy();
}

void SwapRoom::draw_cross_fade(Renderer& renderer, const Surface& new_room) const {
  {
    // Lasts only to the closing brace, since the new room needs blending to fade in.
    const auto copy = renderer.use_blend(Blend::off);
    renderer.draw_stretched(old_room_, renderer.view());
  }
  renderer.draw(new_room, renderer.view(), old_room_ ? pos : 1);
}

void SwapRoom::draw_slide(Renderer& renderer, const Surface& new_room) const {
  const Rect port = renderer.view();
  const double eased = get_pos_easing_anim(Easing::slow_start_and_end, pos);

  renderer.clear(colors::black);
  const auto copy = renderer.use_blend(Blend::off);
  const auto blur = renderer.use_shader(shd_hrz_blur);
  // The blur is 0 at both ends and 20 half way, where the pictures move fastest.
  renderer.set_uniform("blur_lvl", {std::sin(eased * std::numbers::pi) * 20});
  renderer.set_uniform("pixel_size", {1 / port.width()});
  // At an eased 0.25 on a port 1000 wide, the old picture stands at -250 and the new one at 750,
  // edge to edge.
  renderer.draw_stretched(old_room_, port.moved({-eased * port.width(), 0}));
  renderer.draw(new_room, port.moved({(1 - eased) * port.width(), 0}));
}

}  // namespace moss
