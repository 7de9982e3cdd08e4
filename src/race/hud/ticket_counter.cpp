/*
 * Keeps the race's ticket count in the user data under one key, and draws the counter panel.
 */
#include "race/hud/ticket_counter.hpp"

#include "core/drawing/numbers.hpp"

namespace moss {
namespace {

constexpr std::string_view tickets_key = "tickets";

}  // namespace

double race_tickets(Game& game) {
  return ud_get(game, tickets_key, 0);
}

void set_race_tickets(Game& game, double tickets) {
  game.setting.set_unsaved(tickets_key, tickets);
}

void TicketCounter::on_create() {
  set_sprite(loadSprite(game(), "sprites/ticket_counter.png", "spr_ticket_counter"));
  // Clears what an earlier race left. The number drawn is ticket_counter, a separate tally that
  // count_ticket raises.
  set_race_tickets(game(), 0);
}

void TicketCounter::on_draw(Renderer& renderer) {
  self_draw(renderer);
  draw_num_max_width(renderer, *this, ticket_counter, {x + 15, y}, {.max_width = 100});
}

}  // namespace moss
