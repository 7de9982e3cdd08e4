#pragma once

#include "core/touch/mt_obj.hpp"

namespace moss {

/// The hint arrow. It bobs over the point where it was created; while that lies outside the view it waits at
/// the view's edge, pointing the way. Its creator says what a tap does.
class HelpArrow final : public MtObj {
 public:
  /// A tap while the marked point, which it is given, is in view.
  std::function<void(Vec2 marked)> on_tap_in_view;
  Callback on_tap_at_edge;
  bool dest = false;  ///< Fades out and goes.

  /// Once the tutorial is over, fades out after so many steps, unless it is already on its way.
  void set_auto_dest(int steps);
  void on_action();
  void on_press() override { on_action(); }

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;

  double own_depth_ = 0;
  double front_depth_ = 0;
  Alarm auto_dest_{*this, [this] { dest = true; }};
};

}  // namespace moss
