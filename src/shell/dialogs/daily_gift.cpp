/*
 * Shows the daily gift as two dialogs in a row, coins and then food, which share one layout. Each
 * reads its amount from the tuning values when it is built and keeps it for its close callback.
 * Closing the first sends the coins flying and opens the second; closing that one sends the food
 * away.
 */
#include "shell/dialogs/daily_gift.hpp"

#include "core/data/tuning.hpp"
#include "core/effects/coin_bar.hpp"
#include "core/text/text_sprite.hpp"
#include "shell/dialogs/elements.hpp"

namespace moss {
namespace {

// The present stands at this layout key whatever its picture is, so the flights can start from it
// for coins and food alike.
constexpr std::string_view present_key = "daily_icon_gold_wallet";

SpritePtr gift_picture(Game& game, const std::string& name) {
  return loadSprite(game, "monetez/daily/" + name + ".png", "spr_daily_" + name);
}

/// An open box with a present over it, and a bubble that says how many of what.
void build_gift(Dlg& dialog, const std::string& present, const std::string& unit, double amount) {
  Game& game = dialog.game();
  dialog.set_sprite(gift_picture(game, "base"));
  dialog.mt_enable = false;
  dialog.spawn_btn_close = false;
  dialog.set_auto_close_time(seconds(3));

  // A lower depth is further in front: the cover is at the back, then the lights, the present and
  // bubble, the unit's icon and, foremost, the number.
  ins_pic(dialog, "daily_base_cover", -1, gift_picture(game, "base_cover"));
  ins_pic(dialog, "daily_light_2", -2, gift_picture(game, "light_2"));
  ins_pic(dialog, "daily_light_1", -3, gift_picture(game, "light_1"));
  ins_pic(dialog, present_key, -4, gift_picture(game, "icon_" + present));
  ins_pic(dialog, "daily_icon_coin", -5, gift_picture(game, "icon_" + unit));
  ins_pic(dialog, "daily_bubble_1", -4, gift_picture(game, "bubble_1"));
  const SpritePtr number = _text_to_sprite(game, "+" + to_text(amount), 50, centred_bold, 300);
  ins_text(dialog, "text_daily_coins", -6, number, colors::green).mt_enable = false;
}

Vec2 present_position(const Dlg& dialog) {
  // Layout positions are relative to the dialog, while the flights need a point in the room.
  return dialog.position() + get_pic_pos(dialog.game(), present_key);
}

void fly_food_away(Game& game, Vec2 from, int count) {
  const std::string& food = game.globals.daily_food_name;
  const double exit_x = game.world.room_size().x / 5;
  fly_items(game, from, depth_in_front(game),
            {
                .item_count = count,
                .item_sprite = loadSprite(game, "monetez/all_purchases/food/food_" + food + ".png",
                                          "spr_daily_fly_" + food),
                .time_all_drop = 1.5 * count,
                .fly_time = 20,
                .scale_speed = 3,
                .particles = true,
                .part_number = 5,
                .path_rand_points = {{{from}, {{exit_x, 500}, 100}, {{exit_x, game.view.view_y_2 + 200}}}},
            });
}

}  // namespace

void build_daily_gift_coins(Dlg& dialog) {
  const double coins = sv_get(dialog.game(), "daily_coins_count");
  build_gift(dialog, "gold_wallet", "coin", coins);
  // The dialog is captured by reference because it is still needed for its position on closing;
  // the amount is captured by value, as the local is gone by then.
  dialog.on_close = [&dialog, coins] {
    // The coins were stored before the dialog opened, so the flight must not pay them again.
    get_coin_anim(dialog.game(), to_int(coins), present_position(dialog), Payment::already_given);
    ins_dlg(dialog.game(), "daily_gift_food");
  };
}

void build_daily_gift_food(Dlg& dialog) {
  const double count = sv_get(dialog.game(), "daily_food_count");
  build_gift(dialog, dialog.globals().daily_food_name, "eat", count);
  dialog.on_close = [&dialog, count] {
    fly_food_away(dialog.game(), present_position(dialog), to_int(count));
  };
}

}  // namespace moss
