/*
 * Gives the main menu's buttons their pictures on creation and their way out on a tap. The play,
 * gear, shop and other-games buttons report the exit first and then leave; the dev menu button
 * leaves without a report. The other-games button reports only when the gate calls
 * leave_for_store, so a tap that stops at the gate is no exit.
 */
#include "shell/menu/menu_buttons.hpp"

#include "core/rooms/room_change.hpp"
#include "services/ads/open_shop.hpp"
#include "shell/menu/menu_report.hpp"

namespace moss {

void PulsingBtn::on_draw(Renderer& renderer) {
  // The cosine keeps swell within 0.05 either way, so at look.scale.x 1 the drawn scale runs
  // between 0.95 and 1.05.
  const double swell = std::cos(game().platform.clock.running_ms() / 500) / 20;
  const double scale = look.scale.x * (look.scale.x + swell);
  self_draw(renderer, position(), {.scale = {scale, scale}});
}

void MmBtnPlay::on_create() {
  set_sprite(loadSprite(game(), "ui/btns/btn_play.png", "spr_btn_play"));
}

void MmBtnPlay::on_action() {
  report_menu_exit(game(), "btn_play", "game");
  fade_to_room(game(), rm_house);
}

void BtnRc::on_create() {
  set_round_face(loadSprite(game(), "ui/icons/settings.png", "spr_icon_gear"));
}

void BtnRc::on_action() {
  report_menu_exit(game(), "settings", "settings");
  fade_to_room(game(), rm_rc);
}

void MmBtnShop::on_create() {
  set_round_face(loadSprite(game(), "ui/icons/market_cart.png", "spr_market_cart"));
}

void MmBtnShop::on_action() {
  report_menu_exit(game(), "shop", "shop");
  open_shop(game(), "main_menu");
}

void BtnMmGames::on_create() {
  marks_.dress(*this, "spr_btn_games");
}

void BtnMmGames::on_action() {
  ask_for_other_games(game(), "main_menu", "menu_other_games", {*this, &BtnMmGames::leave_for_store});
}

void BtnMmGames::leave_for_store() {
  report_menu_exit(game(), "other_games", "other_games");
  open_other_games(game());
}

void BtnMmGames::on_draw(Renderer& renderer) {
  // The face goes down first, then the marks, and the label in spr last, so that nothing covers
  // the text.
  self_draw(renderer);
  marks_.draw_marks(renderer, *this);
  draw_over(renderer, spr);
}

void MmBtnDevmenu::on_create() {
  set_sprite(sprite_asset(game(), "spr_btn_devmenu"));
}

void MmBtnDevmenu::on_action() {
  fade_to_room(game(), rm_dev_menu);
}

}  // namespace moss
