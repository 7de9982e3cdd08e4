/*
 * Plays a race with taps that each last one step. A call to step either lifts the finger put down
 * by the call before or looks at the track and perhaps puts it down, and then runs the session
 * once. So after a tap, one call goes to the release before the driver looks again.
 */
#include "playtest/race_driver.hpp"

#include "race/hud/race_hud.hpp"
#include "race/track/obstacles.hpp"
#include "race/track/pickups.hpp"

namespace moss {

void RaceDriver::step() {
  if (std::exchange(is_touching_, false)) {
    session_.input().touch_up(0);
  } else if (wants_to_jump()) {
    // In the sky, where there is nothing else to tap.
    session_.touch_down(0, {screen_centre.x, session_.game().view.view_y + 20});
    is_touching_ = true;
  }
  session_.step();
}

bool RaceDriver::is_racing() const {
  return !is_race_over(session_.world());
}

bool RaceDriver::wants_to_jump() const {
  const World& world = session_.world();
  const RaceCar* car = world.first<RaceCar>();
  if (!car || !car->grounded) return false;

  // Things already passed do not count, and neither does anything while the car stands still. At a
  // speed of 10, 23 steps reach 230 ahead.
  const auto is_reached_in = [&](double steps, const Instance& thing) {
    const double distance = thing.x - car->x;
    return distance > 0 && distance < car->body().speed().x * steps;
  };
  const auto is_in_the_way = [&](const TrackObject& thing) {
    constexpr double steps_to_top_of_jump = 23;
    return thing.binded && is_reached_in(steps_to_top_of_jump, thing) && std::abs(thing.y - car->y) < 120;
  };
  const auto hangs_ahead = [&](const SpTicket& ticket) {
    constexpr double steps_to_first_of_arc = 10;
    // Y grows downwards, so a ticket above the car has a positive height. With the car at y 600, a
    // ticket at 400 is 200 up and worth a jump; one at 500 is not.
    const double height = car->y - ticket.y;
    return is_reached_in(steps_to_first_of_arc, ticket) && height > 180 && height < 280;
  };
  return world.find<Hazard>(is_in_the_way) || world.find<SpSnail>(is_in_the_way) ||
         world.find<SpTicket>(hangs_ahead);
}

}  // namespace moss
