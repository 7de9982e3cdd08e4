#pragma once

#include <vector>

#include "core/effects/fly_items.hpp"

namespace moss {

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
