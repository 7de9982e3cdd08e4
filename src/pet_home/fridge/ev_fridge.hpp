#pragma once

#include "core/game_object.hpp"
#include "pet_home/action_events.hpp"
#include "pet_home/fridge_visit.hpp"

namespace moss {

template <class... Values>
void send_fridge_event(Game& game, const Values&... values) {
  send_action_event(game, "action_fridge", values...);
}

/// Reports the start and the end of a visit to the fridge.
class EvFridge final : public GameObject {
 public:
  /// Something has been bought in this visit.
  bool ev_buy_min_one_food = false;

 private:
  void on_create() override {
    send_fridge_event(game(), "enter", game().fields<FridgeVisit>().ev_fridge_open_from);
    count_action(game(), "action_fridge");
  }

  void on_room_end() override {
    send_fridge_event(game(), "exit_fridge",
                      ev_buy_min_one_food ? "exit_success_fridge" : "exit_fail_fridge");
  }
};

}  // namespace moss
