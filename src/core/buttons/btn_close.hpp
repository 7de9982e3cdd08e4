/*
 * Runs its owner's callback once a tap's animation has ended, and wears a cross on the round face.
 */
#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// A dialog's close cross.
class BtnClose final : public Btn {
 public:
  Callback on_close;

  void on_action() override { on_close(); }

 private:
  void on_create() override {
    set_round_face(loadSprite(game(), "ui/icons/cross_big.png", "spr_cross_close"));
  }
};

}  // namespace moss
