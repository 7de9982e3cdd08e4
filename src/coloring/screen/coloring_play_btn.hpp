#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// Starts and stops a nearly finished picture's animation, on a screen that places it. It asks for a tap by
/// pulsing twice every few seconds.
class ColoringPlayBtn final : public Btn {
 public:
  static constexpr std::string_view layout_key = "paint_btn_play";

  double normal_scl = 1;  ///< Its scale at rest.
  bool active = false;

  void set_active_by(double progress) { active = at_least(progress, 0.85); }
  /// For the picture to call as its animation starts, and as it stops.
  void show_stop();
  void show_play();

  void on_press() override;
  void on_action() override;

 private:
  static constexpr int pulse_held = -1;

  void on_create() override;
  void on_step() override;
  void pulse();

  bool pulse_up = true;
  int pulse_cnt = 0;          ///< Pulses since the last rest.
  int pulse_cd = seconds(2);  ///< Steps of rest left, or `pulse_held`.
  double scl_change = 0;
};

}  // namespace moss
