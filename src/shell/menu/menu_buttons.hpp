#pragma once

#include "core/buttons/btn.hpp"
#include "shell/menu/other_games.hpp"

namespace moss {

/// A button that swells and shrinks to catch the eye.
class PulsingBtn : public Btn {
  void on_draw(Renderer& renderer) override;
};

/// Into the house.
class MmBtnPlay final : public PulsingBtn {
  void on_create() override;
  void on_action() override;
};

/// The gear, to the settings.
class BtnRc final : public Btn {
  void on_create() override;
  void on_action() override;
};

class MmBtnShop final : public Btn {
  void on_create() override;
  void on_action() override;
};

/// To the maker's other games, through the parental gate.
class BtnMmGames final : public Btn {
  void on_create() override;
  void on_action() override;
  void on_draw(Renderer& renderer) override;

  void leave_for_store();

  OtherGamesLook marks_;
};

class MmBtnDevmenu final : public PulsingBtn {
  void on_create() override;
  void on_action() override;
};

}  // namespace moss
