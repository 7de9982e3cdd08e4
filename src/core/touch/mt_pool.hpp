#pragma once

#include <array>

#include "core/touch/mt_obj.hpp"

namespace moss {

/// The only source of touch events and of the back key. It hands out one press a step, to the frontmost
/// object under a new touch, and each release to the object that owns the touch.
class MtPool final : public GameObject {
 private:
  struct Point {
    Vec2 at{0, 0};
    bool pressed = false;
    bool released = false;
  };

  struct Press {
    MtObj* winner = nullptr;
    int touch = 0;
  };

  void on_create() override;
  void on_begin_step() override;

  void read_touches();
  void route_back_key();
  void tell_listener(MtObj& listener) const;
  /// Keeps an owner's touch up to date and ends it; enters the object for the press of this step.
  void track(MtObj& object, int touch, Press& press) const;

  std::array<Point, touch_count> points_;
};

/// Where a touch is, or was when it ended, in room units. Touch 0 is also the mouse.
Vec2 touch_point(const Game& game, int touch = 0);
/// The touch went up in this step.
bool touch_ended(const Game& game, int touch);

/// A press and a release less than this far apart are a tap.
inline constexpr double tap_radius = 30;

}  // namespace moss
