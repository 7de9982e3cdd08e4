/*
 * Pauses by changing rooms. The Pause object outlives the change, so its on_room_start runs first
 * in rm_pause, where it opens the dialog, and again on return, where it releases the parked room
 * and acts on the button's flag. The buttons must therefore set their flag before they call
 * close().
 */
#include "race/flow/room_swap_pause.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/rooms/room_change.hpp"
#include "race/race_fields.hpp"
#include "race/race_physics.hpp"

namespace moss {
namespace {

/// Where this pause's home button leads.
constexpr RoomId editor_room = rm_select_mini_game;

}  // namespace

void pause_via_room(Game& game) {
  if (game.world.exists<Pause>()) return;
  race_physics(game.world).paused = true;
  instance_create<Pause>(game, {0, 0}, 0);
}

void Pause::on_create() {
  persistent = true;
  race_fields(game()).paused_room = world().room();
  world().set_room_persistent(true);
  // The picture must be taken before go_to, while the race is still the current room.
  screen = screen_to_sprite(game());
  world().go_to(rm_pause);
}

void Pause::close() {
  world().go_to(race_fields(game()).paused_room);
}

void Pause::goto_home() {
  go_home = true;
  close();
}

void Pause::restart_rm() {
  restart_ = true;
  // Loading a level moves this field on by one, so the same level needs it moved back.
  --race_fields(game()).race_cur_map;
  close();
}

void Pause::on_room_start() {
  if (world().room() == rm_pause) {
    ins_dlg(game(), "pause");
    return;
  }
  // The room stops being persistent before the next change, so that a restart builds it afresh
  // instead of returning to the parked one.
  world().set_room_persistent(false);
  race_physics(world()).paused = false;
  if (restart_) {
    room_goto_ext(game(), race_fields(game()).paused_room, TransitionMode::cross_fade);
  } else if (go_home) {
    fade_to_room(game(), editor_room);
  }
  destroy();
}

void Pause::on_draw(Renderer& renderer) {
  renderer.draw_stretched(screen, view().rect());
  if (!world().exists<ScreenLocker>()) renderer.fill_rect(view().rect(), colors::black, 0.6);
}

}  // namespace moss
