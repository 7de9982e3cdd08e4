#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// Offers a rewarded video. It stays hidden until one is ready.
class BtnShowReward final : public Btn {
 public:
  Callback on_reward;
  /// The button to its left, which moves to the middle while this one is hidden, and goes when it goes.
  Handle<Btn> neighbour;

  void on_action() override;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_end_step() override { mt_enable = visible; }
  void on_draw(Renderer& renderer) override;

  void check_video();

  SpritePtr sprite_icon;
  Alarm check_video_{*this, [this] { check_video(); }};
};

}  // namespace moss
