/*
 * Works out how full an action's bar is and draws it, fading it in and out. The owner calls one of
 * the two fade methods per step, and they only move timers and the opacity that the drawing then
 * uses. The fill eases inside the drawing itself, so it moves on with each draw.
 */
#include "pet_home/actions/progress_bar.hpp"

#include "core/drawing/cut_out.hpp"

namespace moss {
namespace {

constexpr double progress_bar_max_clamp = 0.88;

// In steps.
constexpr double progress_bar_fade_in_time = 0.15 * room_speed;
constexpr int progress_bar_full_pause_time = seconds(1);
constexpr double progress_bar_fade_out_time = 0.15 * room_speed;

constexpr double drop_below_point = 50;
/// From the bar's left end to where its fill begins.
constexpr double fill_inset = 14;
constexpr double fill_easing = 0.2;

}  // namespace

// A need of 25 left from 100 gives 0.75 * 0.88 = 0.66. A need that has grown past its start would
// come out negative and shows as 0.01 instead. A start of 0 or less cannot be divided by and
// counts as done.
double action_progress(double need, double start_value) {
  if (start_value <= 0) return progress_bar_max_clamp;
  return std::clamp((1 - need / start_value) * progress_bar_max_clamp, 0.01, progress_bar_max_clamp);
}

bool ProgressBar::fade_in() {
  alpha_ = std::min(++fade_in_timer_ / progress_bar_fade_in_time, 1.0);
  return alpha_ >= 1;
}

bool ProgressBar::progress_bar_fade() {
  // One step lies between the pause and the fade.
  const int fading_steps = ++end_timer_ - progress_bar_full_pause_time - 1;
  // During the pause the count of fading steps is negative, and the clamp holds the bar at full
  // opacity.
  alpha_ = std::clamp(1 - fading_steps / progress_bar_fade_out_time, 0.0, 1.0);
  return alpha_ <= 0;
}

void ProgressBar::green_char_draw_prog_bar(Renderer& renderer, const GameObject& pet, Vec2 point,
                                           double target) {
  progress_bar_act_proc = approach(progress_bar_act_proc, target, fill_easing);

  const SpritePtr frame = sprite_asset(pet.game(), "bar_mini_001");
  const SpritePtr fill = sprite_asset(pet.game(), "bar_mini_002");
  const double scale = pet.look.scale.x;
  const Look look{.scale = {scale, scale}, .alpha = alpha_};
  const Vec2 at = point + Vec2{-frame->width() / 2 * scale, drop_below_point};
  renderer.draw(frame, at, look);

  // Only the right edge of the view is moved, so the clip cuts the fill sprite off at the progress
  // and nowhere else.
  Rect filled = renderer.view();
  filled.right = std::lerp(at.x + fill_inset, at.x + fill->width() * scale, progress_bar_act_proc);
  const CutOut clip(renderer, filled);
  renderer.draw(fill, at, look);
}

}  // namespace moss
