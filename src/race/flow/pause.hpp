#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// Stops the race under the dialog "pause". The back key does the same.
class BtnPause final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
};

// What the buttons of the race's dialogs do.

/// Goes on with the paused race.
void pause_back(Game& game);
/// Starts the next level.
void pause_play(Game& game);
/// Starts the same level again.
void pause_restart(Game& game);
/// Leaves for the house when the race was entered from there, else for the choice of mini-games.
void pause_home(Game& game);

}  // namespace moss
