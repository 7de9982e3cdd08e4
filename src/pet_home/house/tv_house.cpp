/*
 * Keeps the TV on a still frame, and its button without effect, until the tutorial is complete.
 */
#include "pet_home/house/tv_house.hpp"

#include "core/rooms/room_change.hpp"
#include "pet_home/house/house_camera.hpp"

namespace moss {
namespace {

constexpr double still_frame = 100;
constexpr Vec2 hotspot_size{196, 190};

}  // namespace

void TvHouse::on_create() {
  set_sprite(loadSprite(game(), "paint/tovelo_logo_tv.json", "spr_tv_anim"));
  skeleton_set("logo");
  play_or_wait(seconds(1));
}

void TvHouse::play_or_wait(int steps) {
  // Looks again one second after creation and then every ten, until the tutorial is complete;
  // after that no alarm is set. The picture can therefore start up to ten seconds late.
  if (is_tutor_compl(game())) {
    puppet.speed = 1;
  } else {
    puppet.hold_frame(still_frame);
    look_again_.set(steps);
  }
}

void BtnTvEnterMgs::on_create() {
  mask = Rect::around({0, 0}, hotspot_size);
}

void BtnTvEnterMgs::on_action() {
  if (!is_tutor_compl(game())) return;
  // Must be read before the room changes, because the camera belongs to the house.
  if (const auto* camera = house_camera(game())) globals().kartina_set_cam_pos = camera->x;
  fade_to_room(game(), rm_select_mini_game);
}

}  // namespace moss
