#pragma once

#include "runtime/math/geometry.hpp"

namespace moss {

/// How the world camera keeps up with the car. `ui_size` is the size of the UI view.
struct CarCamera {
  bool cam_follow = true;
  double camera_scale = 1;             ///< The size of the world view at rest, in UI views.
  Vec2 camera_local_pos_smesch{0, 0};  ///< From the car to the camera's centre.
  double camera_lerp_speed_x = 0.2;    ///< The share of the way that it moves in a step.
  double camera_lerp_speed_y = 0.2;
  bool dynamic_zoom = false;
  double spd_zoom_out_cof = 2;  ///< How many times larger the view grows ...
  double max_spd_zoom = 100;    ///< ... at this speed and above.

  /// Where it comes to rest.
  Rect settled(Vec2 car, Vec2 ui_size) const;
  /// The camera one step later, while the car drives.
  Rect following(const Rect& camera, Vec2 car, double speed, Vec2 ui_size) const;
  /// The same during the countdown, which goes from a close-up at `progress` 0 to the resting view at 1.
  Rect pulling_back(const Rect& camera, Vec2 car, double progress, Vec2 ui_size) const;

 private:
  Rect eased(const Rect& camera, Vec2 centre, Vec2 size) const;
};

}  // namespace moss
