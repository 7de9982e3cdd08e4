/*
 * Builds the dialogs that interrupt or end a race. Their buttons are described once as a glyph and
 * a function from the race's pause code, and each dialog places the ones it needs under its own
 * layout keys. After a loss or a finish only the buttons lead on, while a pause can also be left
 * with the back key or a tap beside the buttons.
 */
#include "shell/dialogs/race_dialogs.hpp"

#include "core/text/text_sprite.hpp"
#include "race/flow/pause.hpp"
#include "race/hud/finish_panels.hpp"
#include "shell/dialogs/elements.hpp"

namespace moss {
namespace {

struct RaceButton {
  std::string_view glyph;
  void (*run)(Game&);
};

// Resuming and going on to the next level show the same glyph; only the function differs.
constexpr RaceButton resume_button{"spr_play", pause_back};
constexpr RaceButton next_level_button{"spr_play", pause_play};
constexpr RaceButton restart_button{"restart", pause_restart};
constexpr RaceButton home_button{"arrow", pause_home};

// The key decides where the button stands and `button` what it does, so restart_button can appear
// in all three dialogs, each time in another place.
DlgBtn& ins_race_btn(Dlg& dialog, std::string_view key, const RaceButton& button) {
  return ins_btn(dialog, key,
                 {.face = sprite_asset(dialog.game(), "btn_001"),
                  .color = colors::white,
                  .glyph = sprite_asset(dialog.game(), button.glyph),
                  .action = action(dialog, button.run)});
}

/// Only its buttons lead on.
void lock_in(Dlg& dialog) {
  remove_own_exits(dialog);
  dialog.scr->on_tap = {};
}

void use_pause_base(Dlg& dialog) {
  dialog.set_sprite(loadSprite(dialog.game(), "ui/pause_base.png", "spr_pause_base_dlg"));
}

}  // namespace

void build_pause_dialog(Dlg& dialog) {
  Game& game = dialog.game();
  use_pause_base(dialog);
  // This switches off the dialog's own handling of the back key, which the resume button takes
  // over below.
  remove_own_exits(dialog);
  ins_text(dialog, "pause_text", -2, _text_to_sprite(game, game.lk.pause, 42, centred_bold, 550),
           Color::rgb(26, 121, 229));
  ins_pic(dialog, "pause_race_pic", -1,
          loadSprite(game, "sprites/end/character_slip_pause.png", "spr_pause_char"));

  DlgBtn& resume = ins_race_btn(dialog, "pause_btn_back", resume_button);
  resume.track_back_key = true;
  // The tap is tied to the resume button, which therefore has to be created first. Both ways then
  // run the same action.
  dialog.scr->on_tap = {resume, &DlgBtn::on_action};
  ins_race_btn(dialog, "pause_btn_restart", restart_button);
  ins_race_btn(dialog, "pause_btn_home", home_button);
}

void build_race_lose_dialog(Dlg& dialog) {
  use_pause_base(dialog);
  lock_in(dialog);
  ins_pic(dialog, "louse_race_pic", -1,
          loadSprite(dialog.game(), "sprites/end/character_race_loss.png", "spr_louse_char"));
  ins_race_btn(dialog, "pause_btn_restart_lose", restart_button);
}

void build_race_finish_dialog(Dlg& dialog) {
  lock_in(dialog);
  // The ticket and the coin have types of their own, so they are created directly instead of
  // through ins_pic, but their places still come from the table of pictures.
  ins_element<RaceDlgTicket>(dialog, LayoutTable::pictures, "dlg_race_finish_tiket", -1);
  ins_element<RaceDlgCoin>(dialog, LayoutTable::pictures, "dlg_race_finish_coin", -1);
  ins_race_btn(dialog, "pause_btn_restart_finish", restart_button);
  ins_race_btn(dialog, "pause_btn_home_finish", home_button);
  ins_race_btn(dialog, "pause_btn_play_finish", next_level_button);
}

}  // namespace moss
