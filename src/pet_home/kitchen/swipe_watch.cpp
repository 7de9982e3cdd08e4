/*
 * Compares a touch's sideways position at its press with the one some steps later, and calls back
 * when the two differ by more than the rule's distance.
 */
#include "pet_home/kitchen/swipe_watch.hpp"

#include "core/touch/mt_pool.hpp"

namespace moss {

SwipeWatch::SwipeWatch(MtObj& listener, Rule rule, std::function<void()> on_swipe)
    : listener_(listener), steps_(rule.steps), timer_(listener, [this, rule, on_swipe = std::move(on_swipe)] {
        if (!at_most(std::abs(touch_x() - md_x), rule.distance)) on_swipe();
      }) {}

void SwipeWatch::begin() {
  touch_ = listener_.mt_globalDevId;
  md_x = touch_x();
  timer_.set(steps_);
}

double SwipeWatch::touch_x() const {
  return touch_point(listener_.game(), touch_).x;
}

}  // namespace moss
