/*
 * Keeps the arrow at its start point or, when that is off to one side, at the view's edge. Each
 * draw sets x and depth, and a tap reads that x to choose its callback.
 */
#include "core/hints/help_arrow.hpp"

#include "core/hints/edge_pointer.hpp"

namespace moss {

void HelpArrow::on_create() {
  set_sprite(sprite_asset(game(), "spr_help_arrow"));
  look.alpha = 0;
  own_depth_ = depth;
  front_depth_ = depth_in_front(game());
}

void HelpArrow::set_auto_dest(int steps) {
  if (is_tutor_compl(game()) && !dest && !auto_dest_.running()) auto_dest_.set(steps);
}

void HelpArrow::on_action() {
  if (std::abs(x - xstart) > 3) {
    on_tap_at_edge();
  } else if (on_tap_in_view) {
    on_tap_in_view(start_position());
  }
}

void HelpArrow::on_draw(Renderer& renderer) {
  const Rect& camera = world().camera();
  x = std::clamp(xstart, camera.left, camera.right);
  depth = x == xstart ? own_depth_ : front_depth_;
  // A mark 25 units inside the right edge overhangs by 0.5, so the arrow already turns toward 45
  // degrees.
  look.angle = turn_toward(look.angle, 90 * overhang(xstart, camera, 50));

  look.alpha = std::min(look.alpha + (dest ? -0.1 : 0.1), 1.0);
  if (dest && at_most(look.alpha, 0)) return destroy();
  self_draw(renderer, position() + polar(hint_bob(game()), look.angle + 90), look);
}

}  // namespace moss
