#pragma once

#include "core/touch/mt_obj.hpp"

namespace moss {

/// Follows the finger while it is held.
class Drag : public MtObj {
 public:
  bool md = false;  ///< Held.

  void on_press() override {
    md = true;
    grip_ = position() - mt_mouse();
  }
  void on_global_release() override { md = false; }

 protected:
  void on_step() override {
    if (md) move_to(mt_mouse() + grip_);
  }

 private:
  Vec2 grip_{0, 0};  ///< From the finger to the object.
};

}  // namespace moss
