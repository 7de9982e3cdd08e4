/*
 * Shows or hides the button by a delayed fade and, when pressed, moves on from the picture. vis
 * changes at once in show() and hide(), while the opacity follows: the alarm nudges it off its end
 * and continue_fade() carries it on as frames are drawn. Repeated calls for the same state do
 * nothing, so callers may ask in every frame.
 */
#include "coloring/progress/coloring_done_btn.hpp"

#include "coloring/coloring_event.hpp"
#include "coloring/picture/coloring_picture.hpp"
#include "coloring/progress/progress_rules.hpp"
#include "coloring/screen/coloring_control.hpp"
#include "core/effects/confeti.hpp"
#include "core/rooms/room_change.hpp"

namespace moss {
namespace {

constexpr int steps_before_fade = 10;
constexpr double fade_step = 0.1;

}  // namespace

void ColoringDoneBtn::on_create() {
  set_sprite(loadSprite(game(), "paint/btn_yes.png", "done_painting"));
  vis = reaches_finish(shown_progress(painted_share(world())));
  mt_enable = vis;
  look.alpha = vis ? 1 : 0;
}

void ColoringDoneBtn::show() {
  if (std::exchange(vis, true)) return;
  start_fade_.set(steps_before_fade);
  if (first_time(game(), "btn_confeti_" + globals().cur_coloring)) {
    instance_create<Confeti>(game(), position(), depth + 1);
  }
}

void ColoringDoneBtn::hide() {
  if (std::exchange(vis, false)) start_fade_.set(steps_before_fade);
}

// Full opacity and none are at rest: a fade runs once it has been nudged off them.
void ColoringDoneBtn::start_fade() {
  look.alpha = at_most(look.alpha, 0) ? fade_step : look.alpha - fade_step;
}

void ColoringDoneBtn::continue_fade() {
  if (at_most(look.alpha, 0) || at_least(look.alpha, 1)) return;
  // The direction comes from vis and not from the nudge: a hide() undone before the alarm goes off
  // dips to 0.9 and returns to 1.
  look.alpha = std::clamp(look.alpha + (vis ? fade_step : -fade_step), 0.0, 1.0);
}

void ColoringDoneBtn::on_draw(Renderer& renderer) {
  mt_enable = vis;
  continue_fade();

  const double milliseconds = 1000.0 * static_cast<double>(game().step_count()) / room_speed;
  Look pulsing = look;
  // At a scale of 1 the factor swings between 0.9 and 1.1, about once in 3.1 seconds. It works on
  // a copy, so look keeps its own scale.
  pulsing.scale *= look.scale.x + std::cos(milliseconds / 500) / 10;
  self_draw(renderer, position(), pulsing);
}

void ColoringDoneBtn::on_action() {
  send_coloring_event(game(), "success_change", globals().cur_coloring);
  if (globals().rm_paint_back == rm_select_mini_game) {
    swap_coloring(game(), 1);
  } else {
    fade_to_room(game(), globals().rm_paint_back);
  }
}

}  // namespace moss
