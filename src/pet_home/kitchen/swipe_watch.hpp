#pragma once

#include <functional>

#include "core/touch/mt_obj.hpp"

namespace moss {

/// Looks at a touch again a few steps after its press, and reports it if it has moved sideways.
class SwipeWatch {
 public:
  struct Rule {
    int steps;
    double distance;  ///< It must have moved further than this.
  };

  /// `listener` hears every touch.
  SwipeWatch(MtObj& listener, Rule rule, std::function<void()> on_swipe);

  /// Follows the touch that has just gone down, in place of any other.
  void begin();
  void cancel() { timer_.cancel(); }

 private:
  double touch_x() const;

  MtObj& listener_;
  int steps_;
  int touch_ = 0;
  double md_x = 0;  ///< Where it went down.
  Alarm timer_;
};

}  // namespace moss
