#pragma once

#include "core/game_object.hpp"

namespace moss {

/// One burst of confetti.
class Confeti final : public GameObject {
 public:
  int timer = 0;  ///< Steps to wait beyond the first.

 private:
  void on_create() override { burst_.set(1); }
  void on_animation_end() override { destroy(); }

  void burst();

  Alarm burst_{*this, [this] { burst(); }};
};

}  // namespace moss
