#pragma once

#include "core/game_object.hpp"

namespace moss {

enum class TransitionMode { none = -1, cross_fade = 0, blurred_slide = 1 };

/// Whether a room change frees the cached sprites on its way.
enum class Sprites { keep, free };

/// Changes room at the end of the step; a freeing change first spends a step in rm_free_res.
void room_goto_ext(Game& game, RoomId room, TransitionMode mode, Sprites sprites = Sprites::keep);

/// The usual room change: a cross-fade, with freeing.
inline void fade_to_room(Game& game, RoomId room) {
  room_goto_ext(game, room, TransitionMode::cross_fade, Sprites::free);
}

/// The last frame, as large as the view and with its origin at its centre. Null before the first frame.
SpritePtr screen_to_sprite(Game& game);

/// Carries a freeing room change through rm_free_res, and keeps the old screen on show meanwhile.
class FreeResTransition final : public GameObject {
 public:
  RoomId rmm;  ///< The target.
  TransitionMode type = TransitionMode::none;

 private:
  void on_create() override;
  void on_room_start() override;
  void on_draw(Renderer& /*renderer*/) override {}
  void on_draw_end(Renderer& renderer) override;

  Alarm go_on_{*this, [this] { room_goto_ext(game(), rmm, type, Sprites::free); }};
};

}  // namespace moss
