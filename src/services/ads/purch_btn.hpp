#pragma once

#include "core/dialogs/dlg_btn.hpp"

namespace moss {

/// The shop's free-coins slot. It is greyed while no rewarded video is ready.
class PurchBtn final : public DlgBtn {
 public:
  static constexpr int coins_for_a_video = 3;

  SpritePtr tv_spr;
  SpritePtr spr_num;  ///< The number of coins, as a text.

  /// Shows a video, when one is ready, and pays for it.
  void request_reward();

 private:
  void on_create() override;
  void on_use() override;
  void on_draw(Renderer& renderer) override;

  void check_video();
  void pay_coins();

  SpritePtr icon_spr;
  Alarm check_video_{*this, [this] { check_video(); }};
};

}  // namespace moss
