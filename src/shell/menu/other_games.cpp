/*
 * Holds what the two other-games buttons share: their look, the questions before leaving, and the
 * opening of the store page. A tap runs ask_for_other_games, and the page opens only from the
 * callback given to it.
 */
#include "shell/menu/other_games.hpp"

#include "core/analytics/send_event.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/text/text_sprite.hpp"
#include "core/util/utilities.hpp"
#include "shell/gates/parental_gate.hpp"

namespace moss {

void OtherGamesLook::dress(Btn& button, std::string_view face) {
  Game& game = button.game();
  maker_icon_ = loadSprite(game, "ui/dlg/icon_tovelo.png", "spr_tovelo");
  ad_tag_ = sprite_asset(game, "spr_ads");

  // The face has to be set before the label is made, because the label takes its width from the
  // face.
  button.set_sprite(sprite_asset(game, face));
  const bool is_long = equals_to_oneof(stored_language(game), "de", "tr");
  button.spr =
      _text_to_sprite(game, game.lk.other_games, is_long ? 22 : 24, centred_bold, button.sprite()->width());
  button.col = colors::white;
}

void OtherGamesLook::draw_marks(Renderer& renderer, const Btn& button) const {
  const Rect box = button.bbox();
  const double scale = button.look.scale.x;
  // The offsets grow with the button: at scale 0.5 the icon sits 15 units in from the corner
  // instead of 30.
  button.draw_over(renderer, maker_icon_, box.top_left() + Vec2{30, 30} * scale);
  button.draw_over(renderer, ad_tag_, {box.right - 60 * scale, box.top});
}

void ask_for_other_games(Game& game, std::string_view topic, std::string_view gate_source, Callback go_on) {
  send_topic_event(game, topic, "tap_other_games");
  // The tap has been reported by now, so offline taps count too; go_on is then dropped without a
  // call.
  if (!game.platform.device.is_online()) {
    ins_dlg(game, "no_inet");
    return;
  }
  game.globals.anal_captha_source = gate_source;
  captcha(game, std::move(go_on));
}

void open_other_games(Game& game) {
  url_open_wrap(game, game.platform.store().developer_page);
}

}  // namespace moss
