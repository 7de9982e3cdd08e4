#pragma once

#include "core/game_object.hpp"

namespace moss {

/// What dialogs need of whoever places the ad banner.
class BannerController : public GameObject {
 public:
  /// A dialog allows the banner. False while there is none to place yet: the dialog then asks again.
  virtual bool place_banner_for_dialog() = 0;
  /// A dialog forbids it.
  virtual void hide_banner_for_dialog() = 0;
  virtual void on_dialog_closed() = 0;
};

}  // namespace moss
