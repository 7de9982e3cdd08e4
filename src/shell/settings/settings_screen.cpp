/*
 * Turns a plain dialog into the settings screen: it reports the entry, strips the dialog of its
 * own picture and exits, and then adds the back button, the setting buttons and the boards. The
 * buttons are placed by key from the layout table, and the shop's key depends on the system.
 */
#include "shell/settings/settings_screen.hpp"

#include "core/analytics/send_event.hpp"
#include "core/text/text_sprite.hpp"
#include "shell/dialogs/elements.hpp"
#include "shell/settings/btn_back.hpp"
#include "shell/settings/settings_buttons.hpp"

namespace moss {

namespace {

template <class Button>
Button& add_button(Dlg& dialog, std::string_view key) {
  return ins_element<Button>(dialog, LayoutTable::buttons, key, -2);
}

void write_label(DlgBtn& button, std::string_view text, double size) {
  // The label is fitted to the width of the button's face, so the button must have its sprite
  // before this is called.
  button.spr = _text_to_sprite(button.game(), text, size, centred_bold, button.sprite()->width());
  button.fnt_color = colors::white;
}

}  // namespace

void build_settings_dialog(Dlg& dialog) {
  Game& game = dialog.game();
  send_topic_event(game, "settings", "enter");
  dialog.banner_enable = true;
  dialog.set_sprite(nullptr);
  // With an empty action, a tap beside the buttons has nothing to call.
  dialog.scr->on_tap = {};
  remove_own_exits(dialog);
  ins_at<BtnBack>(dialog, game.view.top_right_button(), -3);

  const bool is_ios = game.globals.os_cfg == 0;
  write_label(add_button<BtnSettingsSound>(dialog, "obj_btn_settings_sound"), game.lk.sound, 38);
  write_label(add_button<BtnSettingsMusic>(dialog, "obj_btn_settings_music"), game.lk.music, 38);
  // This button and the next get no write_label: the one draws a flag, the other makes its label
  // in dress.
  add_button<BtnSettingsLang>(dialog, "obj_btn_settings_lang");
  add_button<BtnSettingsGames>(dialog, "obj_btn_settings_games");
  // The shop button has one place on iOS and another elsewhere, where a picture is added as well.
  const std::string_view shop_key = is_ios ? "obj_btn_settings_store" : "obj_btn_settings_store_andr";
  write_label(add_button<BtnSettingsStore>(dialog, shop_key), game.lk.shop, 32);
  if (!is_ios) ins_pic(dialog, "pic_settings_andr", -2, loadSprite(game, "ui/dlg/pic_1.png", "spr_sett_pic"));

  ins_pic(dialog, "parental_spr_bg_demo", 2, sprite_asset(game, "spr_bg_demo_1"));
  // The picture's two frames are the left board and the right one.
  for (const int side : {0, 1}) {
    // Side 0 takes the key parental_spr_dialog_body_0 and frame 0, side 1 the key ending in 1 and
    // frame 1.
    const std::string key = "parental_spr_dialog_body_" + std::to_string(side);
    ins_pic(dialog, key, -1, sprite_asset(game, "spr_dialog_body")).look.frame = side;
  }
}

}  // namespace moss
