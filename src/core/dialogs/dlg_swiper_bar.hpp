#pragma once

#include "core/game_object.hpp"

namespace moss {

/// A dialog's scroll bar, hanging down from its position. It shows for three seconds after the dialog opens
/// and after each swipe, and removes itself from a dialog that does not scroll.
class DlgSwiperBar final : public GameObject {
 private:
  void on_draw(Renderer& renderer) override;

  double alpha_mn = seconds(3);  ///< Steps for which it is still seen.
};

}  // namespace moss
