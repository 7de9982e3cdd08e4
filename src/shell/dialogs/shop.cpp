/*
 * Fills a dialog with the shop's content: a slot that gives coins for a rewarded video, a close
 * button in the screen's corner, a coin bar and a swiper bar. build_shop reports "enter" at once
 * and leaves a callback on the dialog that reports "exit". Both reports build their topic from
 * anal_shop_source, so that global has to be set before the dialog is built.
 */
#include "shell/dialogs/shop.hpp"

#include "core/analytics/send_event.hpp"
#include "core/dialogs/dlg_swiper_bar.hpp"
#include "core/effects/coin_bar.hpp"
#include "core/text/text_sprite.hpp"
#include "services/ads/mediation.hpp"
#include "services/ads/purch_btn.hpp"
#include "shell/dialogs/elements.hpp"

namespace moss {
namespace {

// The source is read at the moment of the call, so it must keep its value from opening to closing
// for both events to share a topic.
void report(Game& game, std::string_view move) {
  send_topic_event(game, "shop_" + game.globals.anal_shop_source, move);
}

void ins_free_coins_slot(Dlg& dialog) {
  Game& game = dialog.game();
  auto& slot =
      dialog.swipe_obj_push(ins_element<PurchBtn>(dialog, LayoutTable::buttons, "all_purch_slot_0", -1));
  slot.tv_spr = loadSprite(game, "monetez/all_purchases/icon_tv.png", "spr_all_purch_icon_tv");
  slot.spr = _text_to_sprite(game, "ADS", 28, text_style::bold, game.world.room_size().x);
  slot.spr_num =
      _text_to_sprite(game, as_text(PurchBtn::coins_for_a_video), 54, centred_bold, slot.sprite()->width());
  slot.use = {slot, &PurchBtn::request_reward};
}

void ins_close_button(Dlg& dialog) {
  Game& game = dialog.game();
  DlgBtn& button = ins_btn(dialog, "all_purch_close_btn",
                           {
                               .depth = -10,
                               .face = sprite_asset(game, "btn_001"),
                               .color = colors::white,
                               .glyph = loadSprite(game, "ui/icons/cross_big.png", "spr_close_big_dlg"),
                               .action = action(dialog, close_dlg),
                           });
  // The button is created first and moved afterwards, so its start position is brought along to
  // the corner.
  button.move_to(game.view.top_right_button());
  button.xstart = button.x;
  button.ystart = button.y;
}

}  // namespace

void build_shop(Dlg& dialog) {
  Game& game = dialog.game();
  report(game, "enter");
  game.world.for_all<Mediation>(&Mediation::hide_banner);

  dialog.set_sprite(loadSprite(game, "background/background_purchases.png", "spr_bg_purchases"));
  dialog.scroll.swipe_enable = true;
  // Without this the dialog would have its own close button beside the one from ins_close_button.
  dialog.spawn_btn_close = false;
  // The callback captures the game and not the dialog, so it needs nothing of the dialog when it
  // runs.
  dialog.on_close = [&game] { report(game, "exit"); };

  ins_free_coins_slot(dialog);
  ins_close_button(dialog);
  ins_at<AllPurchCoinBar>(dialog, game.view.top_left() + Vec2{73, 39}, -10);
  ins_at<DlgSwiperBar>(dialog, {game.view.view_x_2 - 30, game.view.view_y + 150}, -1);
}

}  // namespace moss
