/*
 * Pays coins for a watched video. check_video tints the slot by readiness at each poll, and
 * on_draw picks the text colours from that tint, so look.blend is the state they share.
 * request_reward starts the video and hands over pay_coins, which runs once the player is back in
 * the room. The coins are stored at once, and the flight only lets the coin bar catch up.
 */
#include "services/ads/purch_btn.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/effects/coin_bar.hpp"
#include "services/ads/reward.hpp"

namespace moss {
namespace {

constexpr int developer_coins = 300;

struct TextColors {
  Color caption;
  Color number;
};
constexpr TextColors bright{Color::hex(0xDE5300), Color::hex(0xFE970C)};
constexpr TextColors dimmed{Color::hex(0x893200), Color::hex(0x845006)};

/// From the slot, in a swing below it, to the coin bar.
FlightRoute route_to_coin_bar(Vec2 slot, const ViewFields& view) {
  const Vec2 bar = view.top_left() + Vec2{100, 50};
  // With the view's corner at {0, 0} and the slot at {500, 400}, the bar is at {100, 50} and the
  // middle point at {300, 470}, 70 below the slot.
  return {{slot}, {bar + Vec2{0.5, 1.2} * (slot - bar), 100}, {bar}};
}

}  // namespace

void PurchBtn::on_create() {
  set_sprite(loadSprite(game(), "monetez/all_purchases/slot_2.png", "spr_all_purch_slot_2"));
  icon_spr = loadSprite(game(), "monetez/all_purchases/icon_gold_1.png", "spr_all_purch_icon_gold_1");
  check_video_.set(1);
}

void PurchBtn::check_video() {
  look.blend = is_reward_ready(game()) ? colors::white : colors::silver;
  check_video_.set(reward_poll_steps);
}

void PurchBtn::on_use() {
  if (game().platform.device.is_online()) {
    use();
  } else {
    ins_dlg(game(), "no_inet");
  }
}

void PurchBtn::request_reward() {
  if (is_reward_ready(game())) show_reward(game(), {*this, &PurchBtn::pay_coins});
}

void PurchBtn::pay_coins() {
  const int amount = game().is_desktop() ? developer_coins : coins_for_a_video;
  ud_add(game(), "coins", amount);
  // The bars step back to the old balance and let the flight count up: 20 coins and 3 new ones are
  // stored as 23, shown as 20, and shown as 23 on completion.
  for (CoinBar& bar : world().all<AllPurchCoinBar>()) bar.coins = stored_coins(game()) - amount;

  auto& flight = fly_items(game(), position(), depth_in_front(game()),
                           {
                               .item_count = amount,
                               .item_sprite = coin_sprite(game()),
                               .time_all_drop = 5.0 * amount,
                               .fly_time = 10,
                               .scale_speed = 3,
                               .particles = true,
                               .part_number = 10,
                               .path_rand_points = {route_to_coin_bar(position(), view())},
                               .on_arrival = world().to_all<AllPurchCoinBar>(&CoinBar::add_coin),
                               .on_complete = world().to_all<AllPurchCoinBar>(&CoinBar::show_stored_coins),
                           });
  if (Dlg* shop = dialog_owning(*this)) shop->my_obj_push(flight);
}

void PurchBtn::on_draw(Renderer& renderer) {
  if (dev_mode) look.blend = colors::green;
  const TextColors text = look.blend == colors::white ? bright : dimmed;
  // At a scale of 0.5 the offset {-55, 30} becomes {-27.5, 15}, so the parts keep their places on
  // a shrunken slot.
  const auto at = [&](double dx, double dy) { return position() + Vec2{dx, dy} * look.scale.x; };

  self_draw(renderer);
  draw_over(renderer, icon_spr, position(), look.blend);
  draw_over(renderer, tv_spr, at(-55, 30), look.blend);
  draw_over(renderer, spr, at(10, 50), text.caption);
  draw_over(renderer, spr_num, at(53, -10), text.number);
  draw_guides(renderer);
}

}  // namespace moss
