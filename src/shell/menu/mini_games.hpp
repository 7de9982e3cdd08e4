#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

class Dlg;

/// The choice between colouring and the race. It fills rm_select_mini_game.
void build_mini_games_dialog(Dlg& dialog);

void goto_paint(Game& game);
void goto_paint_galery(Game& game);
void goto_race(Game& game);

/// Back to the house.
class BtnCloseDlgMiniGames final : public Btn {
  void on_create() override;
  void on_action() override;
};

}  // namespace moss
