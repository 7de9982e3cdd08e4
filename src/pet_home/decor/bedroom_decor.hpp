#pragma once

#include "pet_home/decor/interac_parent.hpp"

namespace moss {

/// The Christmas tree never stands still: each of its states is a loop.
class Xmas final : public InteracParent {
 public:
  using InteracParent::InteracParent;

 private:
  void restore_anim() override;
  void on_animation_end() override { can_tap = true; }
};

/// Spills soil whenever a flower bends down.
class Flowerbed final : public InteracParent {
 public:
  using InteracParent::InteracParent;

 private:
  const DecorState& pick_next_anim() override;

  void ground_spawn(const DecorState& spill);
};

/// The spilled soil. It lies there, also over a restart, until a tap sweeps it up or new soil replaces it.
class Ground final : public InteracParent {
 public:
  using InteracParent::InteracParent;

  void spill(const DecorState& state) { enter(state); }
  void fade();

 private:
  void advance_anim() override;
  void on_step() override;
  void on_animation_end() override;

  bool fade_ = false;
};

}  // namespace moss
