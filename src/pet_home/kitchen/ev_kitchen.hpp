#pragma once

#include "pet_home/action_events.hpp"
#include "pet_home/kitchen/swipe_watch.hpp"

namespace moss {

template <class... Values>
void send_feed_event(Game& game, const Values&... values) {
  send_action_event(game, "action_feed", values...);
}

/// Reports a visit to the kitchen: its start, its end, and the child's attempts to swipe the plates.
class EvKitchen final : public MtObj {
 public:
  /// A portion has been eaten in this visit.
  bool ev_feed_min_one_food = false;

  void on_global_press() override { swipe_.begin(); }
  void on_global_release() override { swipe_.cancel(); }

 private:
  void on_create() override;
  void on_room_end() override;

  SwipeWatch swipe_{*this, {.steps = 3, .distance = 10}, [this] { send_feed_event(game(), "try_swipe"); }};
};

}  // namespace moss
