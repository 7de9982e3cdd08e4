#pragma once

#include "core/game_object.hpp"

namespace moss {

/// The sign that asks the child to tap the egg. It shows nothing until it is told to appear.
class BubbleHelp final : public GameObject {
 public:
  void appear() { puppet.speed = 1; }
  void hide() { skeleton_set("need_hide"); }

 private:
  void on_create() override;
  void on_animation_end() override;
};

}  // namespace moss
