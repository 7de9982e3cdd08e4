#pragma once

#include "core/game_object.hpp"

namespace moss {

/// The other way to pause: it parks the room, and shows a picture of it in rm_pause under the pause dialog.
class Pause final : public GameObject {
 public:
  /// Each returns to the parked room; the last two then leave it, or start it afresh.
  void close();
  void goto_home();
  void restart_rm();

 private:
  void on_create() override;
  void on_room_start() override;
  void on_draw(Renderer& renderer) override;

  bool go_home = false;
  bool restart_ = false;
  SpritePtr screen;
};

void pause_via_room(Game& game);

}  // namespace moss
