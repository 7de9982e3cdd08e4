#pragma once

#include "core/touch/mt_obj.hpp"

namespace moss {

/// The base of a scrolling camera: its position is the view's top-left corner.
class CameraController : public MtObj {
 protected:
  void on_step() override;
  void on_key_press(Key key) override;
};

}  // namespace moss
