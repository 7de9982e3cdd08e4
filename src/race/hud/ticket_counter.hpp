#pragma once

#include <vector>

#include "core/effects/fly_items.hpp"

namespace moss {

/// The tickets picked up in this race, as the user data keeps them. Nothing but this race's finish reads
/// them, and it saves them with the coins that they pay, so a pickup need not wait for the disk.
double race_tickets(Game& game);
void set_race_tickets(Game& game, double tickets);

/// Shows how many tickets have flown in during this race.
class TicketCounter final : public GameObject {
 public:
  int ticket_counter = 0;
  std::vector<Handle<FlyItemsController>> ticket_flights;

  void count_ticket() { ++ticket_counter; }
  void my_tickets_add(FlyItemsController& flight) { ticket_flights.emplace_back(flight); }

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;
};

}  // namespace moss
