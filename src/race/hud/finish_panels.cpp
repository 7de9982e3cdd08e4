/*
 * Runs the payout that ends a race: the ticket panel turns the stored tickets into coins as soon
 * as it is created, and the rest is display. After a delay it sends its tickets flying; each
 * departure lowers its number and each arrival raises the coin panel's. Cutting the flight short
 * does not change what was paid.
 */
#include "race/hud/finish_panels.hpp"

#include "core/drawing/numbers.hpp"
#include "core/effects/fly_items.hpp"
#include "race/hud/ticket_counter.hpp"

namespace moss {

void FinishPanel::on_create() {
  set_sprite(loadSprite(game(), "sprites/end/spr_white.png", "spr_ticket_white"));
}

void FinishPanel::draw_panel(Renderer& renderer, const Face& face) const {
  self_draw(renderer);
  renderer.draw(icon_, position() + face.icon_offset, {.scale = Vec2{face.icon_scale}});
  draw_num_max_width(renderer, *this, face.number, {x - 10, y},
                     {.max_width = 50, .scale = 1.5, .color = face.color});
}

void RaceDlgTicket::on_create() {
  FinishPanel::on_create();
  icon_ = loadSprite(game(), "sprites/end/ticket.png", "spr_ticket_dlg");
  cnt = to_int(race_tickets(game()));
  // Must come before ud_add, whose save then stores the zero together with the coins. Seven
  // tickets pay round(7 * 0.2) = 1 coin.
  set_race_tickets(game(), 0);
  ud_add(game(), "coins", std::round(cnt * proportions));  // Saves both, so that no ticket pays twice.
  send_.set(30);
}

void RaceDlgTicket::send_tickets() {
  // Looked up when the alarm fires, so the panels may be created in either order. Without a coin
  // panel only the flight is dropped.
  const auto* coins = world().first<RaceDlgCoin>();
  if (!coins) return;
  const Vec2 start = position() + tiket_draw_pos;
  fly_items(game(), start, get_min_depth(game()),
            {.item_count = cnt,
             .item_sprite = icon_,
             .time_all_drop = cnt * 10.0,
             .fly_time = 15,
             .scale_speed = 3,
             .max_scale = 0.3,
             .particles = true,
             .part_number = 5,
             .path_rand_points = {{{start}, {coins->position()}}},
             .on_departure = {*this, &RaceDlgTicket::ticket_left},
             .on_arrival = world().to_all<RaceDlgCoin>(&RaceDlgCoin::ticket_arrived)});
}

void RaceDlgTicket::ticket_left() {
  --cnt;
  ticket_scale = 0;
}

void RaceDlgTicket::on_draw(Renderer& renderer) {
  // After a departure has set it to 0, the next icon grows to full size within five draws.
  ticket_scale = std::min(ticket_scale + 0.2, 1.0);
  draw_panel(renderer, {tiket_draw_pos, ticket_scale, cnt, Color::rgb(255, 150, 7)});
}

void RaceDlgCoin::on_create() {
  FinishPanel::on_create();
  icon_ = loadSprite(game(), "sprites/end/coin.png", "spr_coin_dlg");
}

void RaceDlgCoin::ticket_arrived() {
  // Seven arrivals add up to 1.4, which is drawn as 1, rounded as the payment was.
  cnt += world().exists<RaceDlgTicket>() ? RaceDlgTicket::proportions : 1;
  coin_scale = 1.1;
}

void RaceDlgCoin::on_draw(Renderer& renderer) {
  coin_scale = std::clamp(coin_scale - 0.05, 1.0, 1.2);
  draw_panel(renderer, {coin_draw_pos, coin_scale, to_int(std::round(cnt)), Color::rgb(255, 151, 10)});
}

}  // namespace moss
