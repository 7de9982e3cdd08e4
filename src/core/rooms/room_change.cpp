#include "core/rooms/room_change.hpp"

#include "core/rooms/swap_room.hpp"

namespace moss {

void room_goto_ext(Game& game, RoomId room, TransitionMode mode, Sprites sprites) {
  World& world = game.world;
  game.globals.room_next_ = room;

  if (sprites == Sprites::free && world.room() != rm_free_res) {
    // Of two requests in one step the later holds.
    world.destroy_all<FreeResTransition>();
    auto& transition = instance_create<FreeResTransition>(game, world.room_size() / 2.0);
    transition.rmm = room;
    transition.type = mode;
    return;
  }

  if (sprites == Sprites::free) FreeRes(game);
  world.go_to(room);
  world.destroy_all<SwapRoom>();
  if (mode != TransitionMode::none) world.create<SwapRoom>({0, 0}, default_depth, mode);
}

SpritePtr screen_to_sprite(Game& game) {
  const Surface* screen = game.screen.application_surface();
  if (!screen) return nullptr;
  SpritePtr snapshot = game.renderer.to_sprite(*screen, screen->size().x / game.view.game_width);
  snapshot->set_origin(snapshot->size() / 2.0);
  return snapshot;
}

void FreeResTransition::on_create() {
  persistent = true;
  set_sprite(screen_to_sprite(game()));
  world().go_to(rm_free_res);
}

void FreeResTransition::on_room_start() {
  if (world().room() != rm_free_res) return destroy();
  FreeRes(game());
  go_on_.set(1);
}

void FreeResTransition::on_draw_end(Renderer& renderer) {
  // Also in the room being left, which may have emptied itself: the transition starts from its last frame.
  if (game().screen.current_view() == 0) renderer.draw_stretched(sprite(), renderer.view());
}

}  // namespace moss
