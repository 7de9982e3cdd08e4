/*
 * Creates and removes the race's HUD as one set, with the panel of lives doubling as the sign that
 * a race is running.
 */
#include "race/hud/race_hud.hpp"

#include "race/flow/pause.hpp"
#include "race/hud/klakson.hpp"
#include "race/hud/life_controller.hpp"
#include "race/hud/ticket_counter.hpp"

namespace moss {

void place_hud(Game& game) {
  constexpr double depth = -100;
  const ViewFields& view = game.view;
  instance_create<TicketCounter>(game, view.top_left() + Vec2{94, 52}, depth);
  instance_create<BtnPause>(game, view.top_right_button(), depth);
  instance_create<LifeController>(game, view.top_left() + Vec2{130, 125}, depth);
  instance_create<Klakson>(game, {view.view_x + 100, view.view_y_2 - 70}, depth);
}

void remove_hud(World& world) {
  world.destroy_all<TicketCounter, BtnPause, LifeController, Klakson>();
}

// Also true before place_hud has run. Destroying the LifeController for any other reason would end
// the race as well.
bool is_race_over(const World& world) {
  return !world.exists<LifeController>();
}

}  // namespace moss
