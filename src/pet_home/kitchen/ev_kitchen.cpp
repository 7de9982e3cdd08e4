/*
 * Reports the start of a feeding visit on creation, and at the room's end whether a portion was
 * eaten.
 */
#include "pet_home/kitchen/ev_kitchen.hpp"

namespace moss {

void EvKitchen::on_create() {
  mt_global = true;
  send_tutorial_event_once(game(), "feed_start");
  send_feed_event(game(), "enter");
  count_action(game(), "action_feed");
}

void EvKitchen::on_room_end() {
  send_feed_event(game(), "exit", ev_feed_min_one_food ? "exit_success" : "exit_fail");
}

}  // namespace moss
