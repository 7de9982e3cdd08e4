#pragma once

#include "core/game_object.hpp"

namespace moss {

/// How much of an action is done: short of full, so that the finish has something left to fill.
double action_progress(double need, double start_value);

/// The bar that fills while an action runs.
class ProgressBar {
 public:
  /// One step of fading in. True once it is fully there.
  bool fade_in();
  /// One step of standing full and then fading out. True once it is gone.
  bool progress_bar_fade();

  /// Eases the fill toward `target` and draws the bar centred below the point, at the pet's scale.
  void green_char_draw_prog_bar(Renderer& renderer, const GameObject& pet, Vec2 point, double target);

 private:
  double progress_bar_act_proc = 0;  ///< The fill shown, from 0 to 1.
  int fade_in_timer_ = 0;
  int end_timer_ = 0;
  double alpha_ = 0;
};

}  // namespace moss
