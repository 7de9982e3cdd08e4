#pragma once

#include "pet_home/decor/interac_parent.hpp"

namespace moss {

/// While it rains, any pass of the idle may bring thunder.
class WindowDecor final : public InteracParent {
 public:
  using InteracParent::InteracParent;

 private:
  void on_animation_end() override;
};

/// The sauce bottles. Their last state runs on through two more animations.
class Sauses final : public InteracParent {
 public:
  using InteracParent::InteracParent;

 private:
  void restore_anim() override;
  void on_animation_end() override;
};

/// Each blending gives its juice, which is its skin, the next colour.
class Blender final : public InteracParent {
 public:
  using InteracParent::InteracParent;

 private:
  void on_animation_end() override;

  void blender_skin_change();
};

}  // namespace moss
