#include "services/app/daily_gift.hpp"

#include <fmt/format.h>

#include "core/analytics/debug_log.hpp"
#include "core/data/tuning.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/util/utilities.hpp"
#include "services/ads/win_end.hpp"

namespace moss {
namespace {

/// The child would not see a dialog opened now: it would end with the room, or cover the grown-ups' age gate.
bool would_go_unseen(const World& world) {
  return world.is_changing_room() ||
         equals_to_oneof(world.room(), rm_start, rm_free_res, rm_reward, rm_age_input);
}

void give(Game& game) {
  game.globals.daily_food_name = game.random.pick(food_array);
  ud_add(game, "coins", sv_get(game, "daily_coins_count"));
  ud_add(game, food_key(game.globals.daily_food_name), sv_get(game, "daily_food_count"));
  ins_dlg(game, "daily_gift_coins");
}

}  // namespace

std::string gift_key(WebDate date) {
  return fmt::format("daily_{}_{}_{}", date.day, date.month, date.year);
}

void DailyGift::test() {
  Game& game = owner_.game();
  if (game.world.exists<Dlg>() || game.world.exists<WinEnd>()) return test_in(10);
  // The next entry into the menu or the house tests again.
  if (!daily_date || would_go_unseen(game.world)) return;

  const std::string key = gift_key(*daily_date);
  daily_date.reset();
  if (first_time(game, key)) {
    dlog(game, "Daily gived!");
    give(game);
  }
}

}  // namespace moss
