/*
 * Carries out what happens when a wheel touches a pickup. The sensor is already gone when on_hit
 * runs, so each effect happens once. A ticket is counted and destroyed at once, while the speed
 * pad and the snail act on the cars and then fade out.
 */
#include "race/track/pickups.hpp"

#include "core/effects/fly_items.hpp"
#include "race/hud/ticket_counter.hpp"
#include "race/race_views.hpp"

namespace moss {

void SpTicket::on_hit() {
  get_ticket();
  // Must follow get_ticket, which still uses the position and the sprite.
  destroy();
}

void SpTicket::get_ticket() {
  if (auto* counter = world().first<TicketCounter>()) {
    // The ticket lies in the world, but its flight is drawn in the UI view, so the start is
    // converted.
    const Vec2 start = world_to_ui(world(), position());
    const Vec2 end = world().camera().top_left() + Vec2{100, 70};
    // A bend in the path: from {500, 400} to {100, 70} it lies at {260, 136}, and the path may
    // stray from it at random.
    const Vec2 middle = start + (end - start) * Vec2{0.6, 0.8};
    counter->my_tickets_add(fly_items(game(), start, get_min_depth(game()),
                                      {.item_count = 1,
                                       .item_sprite = sprite(),
                                       .time_all_drop = 1,
                                       .fly_time = 25,
                                       .scale_speed = 3,
                                       .max_scale = 0.5,
                                       .first_item_scale = 0.5,
                                       .particles = true,
                                       .part_number = 5,
                                       .path_rand_points = {{{start}, {middle, 30}, {end}}},
                                       .on_arrival = {*counter, &TicketCounter::count_ticket}}));
  }
  // Counted even without a counter on screen. A negative count is taken as zero, so -1 becomes 1
  // and 3 becomes 4.
  set_race_tickets(game(), std::max(race_tickets(game()), 0.0) + 1);
  announce("получил тикет", "race_sfx/snd_ticket.ogg");
}

void SpSpeed::on_hit() {
  used = true;
  world().for_all<CarCharacter>(&CarCharacter::boost);
  // Gone after about ten draws.
  fade_from(1);
}

void SpSnail::on_create() {
  TrackObject::on_create();
  // Must come after the base call, which loads the sprite.
  if (sprite()) sprite()->set_origin({65, 70});
}

void SpSnail::on_hit() {
  used = true;
  hit_cars({Obstacle::Effect::slow, 5});
  announce("наехал на улитку", "race_sfx/snd_snail.ogg");
  fade_from(1);
}

}  // namespace moss
