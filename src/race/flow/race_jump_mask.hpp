#pragma once

#include "core/touch/mt_obj.hpp"

namespace moss {

class Tappable;

/// Takes every tap that misses the HUD: it sets off the object under it, or else makes the car jump.
class RaceJumpMask final : public MtObj {
 public:
  void on_press() override;

 private:
  void on_create() override { mask = whole_view_mask(view()); }

  /// Offers the tap to the kinds in turn, until one object takes it.
  template <class... Kinds>
  bool race_click_objects() const;
  /// Whether the tap lies in the box, given in the world, and has set the object off.
  bool mask_pressed(Tappable& object, const Rect& box) const;
};

}  // namespace moss
