/*
 * Opens the pause dialog over a running race and carries out the buttons of the race's dialogs.
 * Each button first looks for a Pause object: if there is one, the race is parked in another room
 * and that object must finish the job. Otherwise the button clears the physics flag itself.
 */
#include "race/flow/pause.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/rooms/room_change.hpp"
#include "core/sound/fsnd.hpp"
#include "race/flow/room_swap_pause.hpp"
#include "race/race_fields.hpp"
#include "race/race_physics.hpp"

namespace moss {

void BtnPause::on_create() {
  set_round_face(sprite_asset(game(), "pause"));
  track_back_key = true;
}

void BtnPause::on_action() {
  if (world().exists<Dlg>()) return;
  race_physics(world()).paused = true;
  ins_dlg(game(), "pause");
  stop_streamed_sounds(game());
}

void pause_back(Game& game) {
  if (auto* pause = game.world.first<Pause>()) return pause->close();
  close_dlg(game);
  race_physics(game.world).paused = false;
}

void pause_play(Game& game) {
  if (auto* pause = game.world.first<Pause>()) return pause->restart_rm();
  race_physics(game.world).paused = false;
  game.world.restart_room();
}

void pause_restart(Game& game) {
  if (auto* pause = game.world.first<Pause>()) return pause->restart_rm();
  // The field already names the next level: while level 4 runs it holds 5, so it must step back
  // before the room is built again.
  --race_fields(game).race_cur_map;
  pause_play(game);
}

void pause_home(Game& game) {
  if (auto* pause = game.world.first<Pause>()) return pause->goto_home();
  race_physics(game.world).paused = false;
  fade_to_room(game, game.globals.room_pre == rm_house ? rm_house : rm_select_mini_game);
}

}  // namespace moss
