/*
 * Runs the developer menu as immediate-mode widgets: on_begin_step offers them all again between
 * begin and end, and a true result means the player used that widget in this step. The touch
 * callbacks merely note the press, which the next step passes to the kit, and on_draw paints the
 * result. `coins_` is the text being edited and `pet_` is a copy of the pet's record, so a change
 * to either has to be written back to take effect in the game.
 */
#include "shell/dev/dev_menu.hpp"

#include <algorithm>

#include "core/analytics/debug_log.hpp"
#include "core/data/get_setting.hpp"
#include "core/touch/mt_pool.hpp"
#include "pet_home/needs/need_tuning.hpp"

namespace moss {
namespace {

constexpr Vec2 coins_place{16, 64};
constexpr double gap = 16;
constexpr double doubler_width = 32;
constexpr int most_coins = 999'999'999;
constexpr std::size_t most_coin_digits = 9;

constexpr double slider_width = 400;
constexpr std::pair<NeedKind, Vec2> need_sliders[]{{NeedKind::boredom, {16, 319}},
                                                   {NeedKind::toilet, {16, 367}},
                                                   {NeedKind::dirt, {16, 415}},
                                                   {NeedKind::hunger, {16, 463}},
                                                   {NeedKind::tiredness, {16, 511}}};

}  // namespace

void DevMenu::on_create() {
  mt_global = true;
  kit_.emplace(game().platform.package, world().room_size());
  show_coins(stored_coins(game()));
  // Looked up once, so without a state file the sliders stay away for as long as this menu exists.
  pet_ = find_char_state(game());
}

void DevMenu::on_begin_step() {
  // Until a touch has gone down, the pointer is the mouse.
  kit_->begin(game().platform.input, {touch_point(game(), std::max(mt_globalDevId, 0)), is_pressed_});
  offer_switches();
  offer_cache_clean();
  offer_coins();
  if (kit_->button(download_label(), {16, 112}, 250)) download_.start(world());
  if (pet_) offer_need_sliders();
  kit_->end();
}

void DevMenu::on_draw(Renderer& renderer) {
  kit_->draw(renderer);
  const Vec2 field = WidgetKit::default_size;
  // The middle of the field's right edge; the coin is then drawn half a field height further left.
  // For a field of 200 by 40 that is (216, 84), and the coin goes to (196, 84).
  const Vec2 right_end = coins_place + Vec2{field.x, field.y / 2};
  renderer.draw(sprite_asset(game(), "coin"), right_end - Vec2{field.y / 2, 0}, {.scale = {0.5, 0.5}});
}

void DevMenu::offer_switches() {
  offer_logged_switch("Otladka", {16, 16}, globals().dev_otladka_in_house, "otladka");
  // Without an Sv object in the world there is nothing to switch, so the two log boxes are left
  // out.
  if (Sv* sv = world().first<Sv>()) {
    offer_logged_switch("Anal log", {448, 16}, sv->log_anal.enabled, "anal log");
    offer_logged_switch("Snd log", {448, 64}, sv->log_snd.enabled, "snd log");
  }

  // The box works on a local copy, so a change must be stored by hand.
  bool draws_physics = ud_get(game(), "draw_phy_debug", 0) != 0;
  if (kit_->checkbox("Physics debug", {448, 192}, draws_physics)) {
    ud_set(game(), "draw_phy_debug", draws_physics ? 1 : 0);
  }
}

void DevMenu::offer_logged_switch(const std::string& label, Vec2 at, bool& on, std::string_view log_name) {
  // The checkbox writes to `on` before it returns, so the log shows the new value.
  if (kit_->checkbox(label, at, on)) sd(game(), std::string(log_name) + " val " + (on ? "1" : "0"));
}

void DevMenu::offer_cache_clean() {
  // The flag is not cleared again, so the button stays green after the first use.
  const auto color = is_cache_cleaned_ ? std::optional(colors::green) : std::nullopt;
  if (!kit_->button("Cache clean", {232, 16}, WidgetKit::default_size.x, color)) return;
  game().setting.clear();
  get_setting(game());
  game().lk = lockit(game());  // The defaults name no language, and the settings screen needs one.
  is_cache_cleaned_ = true;
  // The field still holds the old text, so it is filled again from the stored coins.
  show_coins(stored_coins(game()));
}

void DevMenu::offer_coins() {
  const bool typed = kit_->digit_field("count", coins_place, coins_, most_coin_digits);
  const Vec2 doubler_place = coins_place + Vec2{WidgetKit::default_size.x + gap, 0};
  const bool doubled = kit_->button("x2", doubler_place, doubler_width);
  kit_->label("Coins", doubler_place + Vec2{doubler_width + gap, 0});

  // std::stoi throws on empty text. Leaving here also keeps the stored coins while the player has
  // emptied the field to type a new number.
  if (coins_.empty()) return;
  // Nine digits keep this within an int: 999,999,999 doubles to 1,999,999,998, which show_coins
  // then cuts back to 999,999,999. The next line reads that limited text.
  if (doubled) show_coins(2 * std::stoi(coins_));
  if (typed || doubled) ud_set(game(), "coins", std::stoi(coins_));
}

void DevMenu::show_coins(int coins) {
  coins_ = std::to_string(std::clamp(coins, 0, most_coins));
}

std::string DevMenu::download_label() const {
  if (download_.is_pending(world())) return "LOADING";
  return "SV GET " + ud_get(game(), "sv_upd_data", "[ MM-dd-HH:mm ]");
}

void DevMenu::offer_need_sliders() {
  for (const auto& [need, at] : need_sliders) {
    // The slider moves a whole-number copy, so a need that is not touched keeps its exact value
    // and causes no save.
    int value = to_int(pet_->needs[need]);
    const int max = to_int(need_max(game(), need));
    if (!kit_->slider(std::string(need_key(need)), at, slider_width, value, max)) continue;
    pet_->needs[need] = value;
    upd_time();
  }
}

void DevMenu::upd_time() {
  pet_->stamp = game().platform.clock.now();
  save_char_state(game(), *pet_);
}

void DevMenu::describe(ValueMap& fields) const {
  fields["coins"] = coins_;
  fields["download_label"] = download_label();
}

}  // namespace moss
