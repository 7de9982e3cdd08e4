/*
 * Works out the world camera's next rectangle from its present one, easing the corner towards a
 * goal around the car.
 */
#include "race/car/car_camera.hpp"

namespace moss {

Rect CarCamera::settled(Vec2 car, Vec2 ui_size) const {
  return Rect::around(car + camera_local_pos_smesch, ui_size * camera_scale);
}

Rect CarCamera::following(const Rect& camera, Vec2 car, double speed, Vec2 ui_size) const {
  Vec2 size = ui_size * camera_scale;
  if (dynamic_zoom) {
    // At max_spd_zoom and above the share is 1: with a scale of 1.5 and a factor of 2, the goal is
    // 3 UI views.
    const double zoom = approach(1.0, spd_zoom_out_cof, std::min(speed, max_spd_zoom) / max_spd_zoom);
    size = approach(camera.size(), size * zoom, 0.08);
  }
  return eased(camera, car + camera_local_pos_smesch, size);
}

Rect CarCamera::pulling_back(const Rect& camera, Vec2 car, double progress, Vec2 ui_size) const {
  return eased(camera, car + camera_local_pos_smesch * progress,
               approach(ui_size, ui_size * camera_scale, progress));
}

// The size applies at once; only the top left corner lags, by its own share on each axis.
Rect CarCamera::eased(const Rect& camera, Vec2 centre, Vec2 size) const {
  const Rect goal = Rect::around(centre, size);
  return Rect::at({approach(camera.left, goal.left, camera_lerp_speed_x),
                   approach(camera.top, goal.top, camera_lerp_speed_y)},
                  size);
}

}  // namespace moss
