#include "race/hud/ticket_counter.hpp"

#include "core/drawing/numbers.hpp"

namespace moss {

void TicketCounter::on_create() {
  set_sprite(loadSprite(game(), "sprites/ticket_counter.png", "spr_ticket_counter"));
  ud_set(game(), "tickets", 0);
}

void TicketCounter::on_draw(Renderer& renderer) {
  self_draw(renderer);
  draw_num_max_width(renderer, *this, ticket_counter, {x + 15, y}, {.max_width = 100});
}

}  // namespace moss
