/*
 * Fills the mini-game selection with a button for colouring, one for the race and one for closing.
 * The first two hand the goto functions to the dialog as actions, and both ways into colouring
 * share start_colouring_in, which prepares the globals before the fade.
 */
#include "shell/menu/mini_games.hpp"

#include "core/rooms/room_change.hpp"
#include "shell/dialogs/elements.hpp"

namespace moss {

namespace {

/// The colouring comes from no wall frame, and returns to the selection.
void start_colouring_in(Game& game, RoomId room) {
  // Both globals are written before the fade starts, so they are in place whenever the room
  // changes.
  game.globals.last_pic_house_tap = -1;
  game.globals.rm_paint_back = rm_select_mini_game;
  fade_to_room(game, room);
}

}  // namespace

void build_mini_games_dialog(Dlg& dialog) {
  Game& game = dialog.game();
  dialog.set_sprite(loadSprite(game, "ui/choose_mini_game/background.png", "spr_sel_mini_game_bg"));
  dialog.scr.destroy();
  remove_own_exits(dialog);
  ins_btn(dialog, "btn_mini_games_paint",
          {.face = loadSprite(game, "ui/choose_mini_game/btn_paintings.png", "spr_mg_paint"),
           .color = colors::white,
           .action = action(dialog, goto_paint)});
  ins_btn(dialog, "btn_mini_games_race",
          {.face = loadSprite(game, "ui/choose_mini_game/btn_race.png", "spr_mg_race"),
           .color = colors::white,
           .action = action(dialog, goto_race)});
  ins_at<BtnCloseDlgMiniGames>(dialog, game.view.top_right_button(), -3);
}

void goto_paint(Game& game) {
  start_colouring_in(game, rm_painting);
}

void goto_paint_galery(Game& game) {
  start_colouring_in(game, rm_painting_gallery);
}

void goto_race(Game& game) {
  // The race needs neither of the colouring globals, so they keep their earlier values.
  fade_to_room(game, rm_race);
}

void BtnCloseDlgMiniGames::on_create() {
  set_round_face(sprite_asset(game(), "cross_big"));
  track_back_key = true;
}

void BtnCloseDlgMiniGames::on_action() {
  // The dialog fills a room of its own, so closing it means a change of room.
  fade_to_room(game(), rm_house);
}

}  // namespace moss
