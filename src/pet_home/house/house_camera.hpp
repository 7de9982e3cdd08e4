#pragma once

#include <optional>

#include "core/rooms/camera_controller.hpp"

namespace moss {

/// The ends of the house.
inline constexpr double house_left = -200;
inline constexpr double house_right = 5800;

/// Scrolls the house under a finger, lets it coast after a flick, and turns a tap on the fridge into a visit.
/// Its x is the view's left edge.
class MtCameraControllerMainRoom final : public CameraController {
 public:
  static constexpr double x_min = house_left;
  double x_max() const { return house_right - view().game_width; }
  /// The nearest x that keeps the view inside the house.
  double within_limits(double left_edge) const;
  /// Every motion of the view goes through this. One that can be seen cancels the pending tap.
  void set_x(double left_edge);
  void forget_tap() { gl_press_pos.reset(); }

  void on_global_press() override;
  void on_global_release() override;

 private:
  void on_create() override;
  /// A finger that lifted while the room was parked sends no release.
  void on_room_start() override { md = false; }
  void on_key_press(Key key) override;
  void on_step() override;

  void follow_finger();
  void coast();
  void tap(Vec2 point);

  bool md = false;               ///< A drag is under way.
  double drag = 0;               ///< The anchor: the finger's x at the press or when it last turned round.
  bool left_of_anchor_ = false;  ///< Where the finger was in the previous step.
  double drag_speed = 0;
  double start_speed = 0;  ///< The drag's gain, which grows while the drag lasts.
  int timer = 0;           ///< Steps coasted at full speed.
  int timer_start_md = 0;  ///< Steps since the press.

  std::optional<Vec2> gl_press_pos;  ///< None once the press can no longer become a tap.
  /// The press point, while the finger has stayed within the tap radius of it and the view waits.
  std::optional<Vec2> held_at_;
  int device_mouse_press_ind = 0;
  Alarm tap_window_{*this, [this] { forget_tap(); }};
};

/// Null outside the house.
inline MtCameraControllerMainRoom* house_camera(const Game& game) {
  return game.world.first<MtCameraControllerMainRoom>();
}

}  // namespace moss
