#pragma once

#include "core/buttons/btn.hpp"
#include "core/effects/pop.hpp"

namespace moss {

/// A button that swells for a moment when something flies into it or out of it.
class BumpingBtn : public Btn {
 public:
  void bump() { pop_.trigger(); }

 protected:
  void on_draw(Renderer& renderer) override;

 private:
  Pop pop_;
};

/// The coin counter, which opens the shop.
class BtnLeftTopFridge final : public BumpingBtn {
 public:
  /// The number shown. It lags behind the stored coins while they fly.
  int coins = 0;

  /// One coin has left.
  void give_coin();
  void on_action() override;

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;
};

/// To the kitchen table; the bought food flies into it.
class BtnLeftBottomFridge final : public BumpingBtn {
 public:
  void on_action() override;

 private:
  void on_create() override;
  void on_end_step() override;

  bool locked = false;
};

/// Back to where the fridge was opened from.
class BtnRightTopFridge final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
  void on_key_press(Key key) override;
};

}  // namespace moss
