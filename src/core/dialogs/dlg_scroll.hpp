#pragma once

#include <vector>

#include "core/touch/mt_obj.hpp"

namespace moss {

/// The vertical scrolling of a dialog's chosen elements. An element's `ystart` is its unscrolled height.
class DlgScroll {
 public:
  bool swipe_enable = false;
  bool swipe = false;  ///< A finger is scrolling.

  void add(MtObj& element) { swipe_arr.emplace_back(element); }
  bool contains(const Instance& element) const;

  /// Works out the range from the elements; without one, scrolling is switched off.
  void measure(double view_bottom);
  /// How far the content is scrolled up, from 0 to range().
  double position() const { return swipe_pos; }
  double range() const { return swiper_height; }
  double content_height() const { return content_height_; }

  void touch_at(double finger_y) { gmt_y_pr = finger_y; }
  void turn_wheel(int notches_up, bool layout_mode);
  /// Once a step. The layout mode lets the content be pulled below its place.
  void update(double finger_y, bool layout_mode);
  void make_here_home();

 private:
  std::vector<Handle<MtObj>> swipe_arr;
  double gmt_y_pr = 0;    ///< The finger's height a step ago.
  double swipe_need = 0;  ///< The distance still to go; positive moves the content down.
  double swipe_pos = 0;
  double swiper_height = 0;
  double content_height_ = 0;
};

}  // namespace moss
