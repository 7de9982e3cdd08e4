/*
 * Loads a scenery picture and places it. One with view_y_adder set is also shifted on building and
 * limited by the camera on each draw.
 */
#include "race/terrain/race_spr.hpp"

#include "race/car/race_car.hpp"
#include "race/race_views.hpp"

namespace moss {

void RaceSpr::build() {
  set_sprite(load_sprite(game(), data->global_name, data->path));
  look = {.scale = Vec2{data->scale}, .angle = data->angle, .blend = data->blend};
  if (!data->view_y_adder) return;
  const RaceCar* car = world().first<RaceCar>();
  y += 2 * view().view_y * (car ? car->camera.camera_scale : 1);
}

Vec2 RaceSpr::shown_at() const {
  if (!data || !data->view_y_adder || !sprite()) return position();
  // With the camera's top at 100 and a picture 80 high at scale 1, y is at most 140.
  return {x, std::min(y, world_camera(world()).top + sprite()->height() * look.scale.y / 2)};
}

}  // namespace moss
