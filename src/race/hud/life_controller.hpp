#pragma once

#include <array>

#include "core/game_object.hpp"

namespace moss {

/// The icon of one life.
class RaceLife final : public GameObject {
 public:
  bool fade = false;  ///< It blinks out three times, faster and faster, and goes.

 private:
  void on_create() override;
  void on_step() override;

  double blink_speed = 0.2;
  bool plus_minus = false;  ///< Its alpha is rising.
  int count = 1;            ///< Fade-outs begun.
};

/// The panel of lives.
class LifeController final : public GameObject {
 public:
  static constexpr int lifes_max = 5;

  int lifes = lifes_max;
  std::array<Handle<RaceLife>, lifes_max> life_arr;

  void lose_life();
  void describe(ValueMap& fields) const override { fields["lifes"] = static_cast<double>(lifes); }

 private:
  void on_create() override;
  void on_destroy() override { world().destroy_all<RaceLife>(); }
  void on_draw(Renderer& renderer) override;

  Vec2 slot_position(int slot) const { return view().top_left() + Vec2{46 + 42 * slot, 125}; }

  SpritePtr empty_slot_;
};

}  // namespace moss
