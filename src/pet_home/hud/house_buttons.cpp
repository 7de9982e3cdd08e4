/*
 * Sets up the pet house's two corner buttons: one leads home through the ad break, also on the
 * back key outside rm_dev_menu, and the other opens the shop.
 */
#include "pet_home/hud/house_buttons.hpp"

#include "services/ads/open_shop.hpp"
#include "services/ads/win_end.hpp"

namespace moss {

void BtnHome::on_create() {
  set_round_face(sprite_asset(game(), "home"));
  track_back_key = true;
}

void BtnHome::on_action() {
  go_home_through_ad_break(game());
}

void BtnHome::on_back_key() {
  if (world().room() != rm_dev_menu) on_action();
}

void BtnShopHouse::on_create() {
  set_round_face(loadSprite(game(), "ui/icons/market_cart.png", "spr_market_cart"));
}

void BtnShopHouse::on_action() {
  open_shop(game(), "game");
}

}  // namespace moss
