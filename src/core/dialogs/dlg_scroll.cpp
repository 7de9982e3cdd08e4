/*
 * Scrolls a group of elements together: finger and wheel both add to one pending distance, which
 * update() pays out over the following steps. measure() sets how far the elements may rise,
 * reading their boxes where they stand at that moment.
 */
#include "core/dialogs/dlg_scroll.hpp"

namespace moss {

bool DlgScroll::contains(const Instance& element) const {
  return std::ranges::any_of(swipe_arr,
                             [&](const Handle<MtObj>& member) { return member.get() == &element; });
}

void DlgScroll::measure(double view_bottom) {
  constexpr double swipe_bottom_add = 90;
  std::optional<Rect> content;
  for (const Handle<MtObj>& element : swipe_arr) {
    if (element) content = element->bbox().joined(content.value_or(element->bbox()));
  }
  content_height_ = content ? content->height() : 0;
  // With the lowest edge at 1000 and the view ending at 800, the range is 1000 + 90 - 800 = 290.
  swiper_height = content ? std::max(0.0, content->bottom + swipe_bottom_add - view_bottom) : 0;
  if (swiper_height == 0) swipe_enable = false;
}

void DlgScroll::turn_wheel(int notches_up, bool layout_mode) {
  constexpr double notch = 20;
  if (notches_up < 0) swipe_need += notch;
  if (notches_up > 0) swipe_need -= notch;
  if (notches_up > 0 && layout_mode) swiper_height += notch;
}

void DlgScroll::update(double finger_y, bool layout_mode) {
  if (!swipe && nearly_equal(swipe_need, 0)) return;

  const double travel = finger_y - std::exchange(gmt_y_pr, finger_y);
  if (swipe) swipe_need += travel * 1.1;

  const double slack = layout_mode ? 500 : 0;
  for (const Handle<MtObj>& element : swipe_arr) {
    if (!element) continue;
    // A need of 100 moves 20, then 16, then 12.8, adding up to 100 in the end. Clamping against
    // ystart keeps the elements' spacing.
    element->y =
        std::clamp(element->y + 0.2 * swipe_need, element->ystart - swiper_height, element->ystart + slack);
    swipe_pos = element->ystart - element->y;
    if (swipe) element->cancel_tap();
  }
  swipe_need *= 0.8;
}

void DlgScroll::make_here_home() {
  for (const Handle<MtObj>& element : swipe_arr) {
    if (element) element->ystart = element->y;
  }
  swipe_pos = 0;
}

}  // namespace moss
