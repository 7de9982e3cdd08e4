#pragma once

#include "core/game_object.hpp"

namespace moss {

/// The base of everything that answers a touch. MtPool writes its fields and raises its handlers.
class MtObj : public GameObject {
 public:
  static constexpr int no_touch = -1;

  bool mt_enable = true;   ///< While false, the pool passes it by.
  bool mt_global = false;  ///< Hears every touch go down and up, wherever it is.
  bool mt_prec = false;    ///< Is hit only on its visible pixels.

  int mt_devId_p = no_touch;  ///< The touch that it owns: from the press that it won until that touch ends.
  int mt_globalDevId = no_touch;  ///< For a global listener, the touch that went down last.
  bool mt_over = false;           ///< The owned touch lies over it.
  double mt_mouse_x = 0;          ///< Where its touch is, in room units.
  double mt_mouse_y = 0;
  double mt_mouse_xprev = 0;
  double mt_mouse_yprev = 0;

  Vec2 mt_mouse() const { return {mt_mouse_x, mt_mouse_y}; }

  /// It is the frontmost under a new touch.
  virtual void on_press() {}
  /// Its touch has ended over it.
  virtual void on_release() {}
  virtual void on_global_press() {}
  /// Its touch has ended anywhere; for a global listener also when any touch has.
  virtual void on_global_release() {}
  /// The press under way has turned out to be no tap.
  virtual void cancel_tap() {}
};

/// The mask of an object that stands at the view's top-left corner and covers the whole view.
inline Rect whole_view_mask(const ViewFields& view) {
  return Rect::at({0, 0}, view.size());
}

}  // namespace moss
