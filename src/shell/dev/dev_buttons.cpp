/*
 * Implements the developer rooms' buttons: one downloads the tuning, some fade to a room and one
 * flips a global switch. Their faces and labels are taken from current state at each step or draw,
 * so no separate refresh is needed after an action.
 */
#include "shell/dev/dev_buttons.hpp"

#include "core/rooms/room_change.hpp"

namespace moss {
namespace {

constexpr std::string_view wide_face = "spr_btnsettings2";
constexpr double label_size = 36;
constexpr Vec2 label_corner{-70, -25};

}  // namespace

void BtnSv::on_create() {
  set_round_face(sprite_asset(game(), "restart"));
}

void BtnSv::on_action() {
  download_.start(world());
  stamp_tuning_update(game());
}

void BtnSv::on_end_step() {
  set_sprite(sprite_asset(game(), download_.is_pending(world()) ? "btn_002" : "btn_001"));
  // Follows the camera to stay fixed on the screen: a start position of (100, 50) with the
  // camera's corner at (300, 0) gives (400, 50).
  move_to(start_position() + world().camera().top_left());
}

void BtnStartRoom::on_create() {
  set_sprite(sprite_asset(game(), wide_face));
}

void BtnStartRoom::on_action() {
  fade_to_room(game(), room_);
}

void BtnStartRoom::on_draw(Renderer& renderer) {
  self_draw(renderer);
  renderer.draw_text(label_, position() + label_corner, {.size = label_size, .color = colors::black});
}

void DmBtnOtladka::on_create() {
  set_sprite(sprite_asset(game(), wide_face));
}

void DmBtnOtladka::on_action() {
  globals().dev_otladka_in_house = !globals().dev_otladka_in_house;
}

void DmBtnOtladka::on_draw(Renderer& renderer) {
  // The sprite goes first, or it would cover the text.
  self_draw(renderer);
  renderer.draw_text(globals().dev_otladka_in_house ? "otladka on" : "otladka off", position(),
                     {.size = label_size, .anchor = {0.5, 0.5}, .color = colors::black});
}

}  // namespace moss
