/*
 * Builds the questions about quitting and rating, and holds the functions that their buttons run.
 * Those functions take only the game, because `action` captures the game and not the dialog.
 */
#include "shell/dialogs/questions.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/text/text_sprite.hpp"
#include "core/util/utilities.hpp"
#include "shell/dialogs/elements.hpp"

namespace moss {

void build_exit_dialog(Dlg& dialog) {
  Game& game = dialog.game();
  dialog.set_sprite(loadSprite(game, "ui/base.png", "spr_nonet_base"));
  lower_close_cross(dialog);
  // Layout keys are looked up per kind of element, so a button, a text and a picture may share a
  // key such as "0" and still stand in different places.
  ins_btn(dialog, "2",
          {.label = _text_to_sprite(game, game.lk.ok, 36, centred_bold, 250),
           .color = colors::white,
           .action = action(dialog, yes_exit)});
  ins_text(dialog, "1", -2, _text_to_sprite(game, game.lk.exit_game, 42, centred_bold, 500));
}

void build_rate_us_dialog(Dlg& dialog) {
  Game& game = dialog.game();
  ins_btn(dialog, "0",
          {.label = kvt_resize(game, 26, game.lk.rate_us, centred_bold, 200, 100),
           .color = colors::white,
           .action = action(dialog, rate)});
  ins_btn(dialog, "1",
          {.face = loadSprite(game, "ui/dlg/btn_l_size.png", "spr_btn_long"),
           .label = _text_to_sprite(game, game.lk.leave_feedback, 26, centred_bold, 400),
           .color = colors::white,
           .action = action(dialog, feedback)});
  // Two translated sentences make one text, with the second on its own line.
  const std::string question = std::string(game.lk.like_our_game) + "\n" + std::string(game.lk.rate_it);
  ins_text(dialog, "0", -2, kvt_resize(game, 32, question, centred_bold, 1000, 120));
  ins_pic(dialog, "0", -3, loadSprite(game, "ui/dlg/spr_pic_dlg7_7.png", "spr_dlg_pic"));
}

void yes_exit(Game& game) {
  game.platform.device.quit();
}

void rate(Game& game) {
  sd(game, "Rating is disabled");
}

void feedback(Game& game) {
  // Only the game is used from here on, so nothing below depends on the dialog still being there.
  close_dlg(game);
  url_open_wrap(game, game.platform.settings.support_mail);
  ud_set(game, "rate", 1);
}

}  // namespace moss
