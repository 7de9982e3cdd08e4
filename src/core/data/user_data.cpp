/*
 * Keeps the player's data in one map and mirrors it to one file. The ud_ functions are the typed
 * way in: reads go through a helper that also advances the action counter, and writes go through
 * the store, which saves the whole map each time. Flags are the exception, as they test only
 * whether a key exists.
 */
#include "core/data/user_data.hpp"

#include <algorithm>
#include <cmath>

#include "core/game.hpp"

namespace moss {
namespace {

constexpr std::string_view file_name = "setting.json";
constexpr std::string_view action_counter = "ev_actions_num";

// With 5 stored under the action counter, the read first saves 6 and the caller then sees 6. A
// missing or non-numeric counter is left alone. The returned reference is to the live map, so it
// already shows the new count.
const ValueMap& read(Game& game, std::string_view key) {
  if (key == action_counter) {
    if (const auto count = find_number(game.setting.map(), key)) game.setting.set(key, *count + 1);
  }
  return game.setting.map();
}

}  // namespace

void UserDataStore::load() {
  map_ = storage_.load_map(file_name).value_or(ValueMap{});
}

void UserDataStore::save() {
  storage_.save_map(file_name, map_);
}

void UserDataStore::set(std::string_view key, Value value) {
  set_unsaved(key, std::move(value));
  // Also writes whatever set_unsaved has left in the map since the last save.
  save();
}

void UserDataStore::set_unsaved(std::string_view key, Value value) {
  map_.insert_or_assign(std::string(key), std::move(value));
}

void UserDataStore::erase(std::string_view key) {
  // Unlike find, erase needs a real std::string here, despite the transparent comparison.
  map_.erase(std::string(key));
  save();
}

void UserDataStore::clear() {
  map_.clear();
  save();
}

std::optional<Value> ud_get(Game& game, std::string_view key) {
  const ValueMap& map = read(game, key);
  const auto found = map.find(key);
  return found == map.end() ? std::nullopt : std::optional(found->second);
}

double ud_get(Game& game, std::string_view key, double fallback) {
  const double number = find_number(read(game, key), key).value_or(fallback);
  // A stored NaN or infinity would spread through every later sum, so it gives way to the
  // fallback.
  return std::isfinite(number) ? number : fallback;
}

std::string ud_get(Game& game, std::string_view key, std::string_view fallback) {
  return find_text(read(game, key), key).value_or(std::string(fallback));
}

void ud_set(Game& game, std::string_view key, double value) {
  game.setting.set(key, value);
}

void ud_set(Game& game, std::string_view key, std::string_view value) {
  game.setting.set(key, std::string(value));
}

double ud_add(Game& game, std::string_view key, double amount) {
  // A count that was stored below 0 must not swallow what the player earns.
  const double sum = std::max(ud_get(game, key, 0), 0.0) + amount;
  ud_set(game, key, sum);
  return sum;
}

bool ud_get_bol(const Game& game, std::string_view key) {
  return game.setting.map().contains(key);
}

void ud_set_bol(Game& game, std::string_view key, bool on) {
  if (on) {
    ud_set(game, key, 1);
  } else {
    // The key has to go: a stored 0 would still read as set.
    ud_del(game, key);
  }
}

void ud_del(Game& game, std::string_view key) {
  game.setting.erase(key);
}

void set_setting(Game& game) {
  game.setting.save();
}

bool first_time(Game& game, std::string_view flag) {
  if (ud_get_bol(game, flag)) return false;
  // The flag is on disk before the caller acts, so a run that ends midway does not repeat the
  // first time.
  ud_set_bol(game, flag);
  return true;
}

int stored_coins(Game& game) {
  constexpr int most_coins = 1'000'000'000;  // Leaves the counters room to count on.
  // A stored -3 reads as 0; the stored value itself stays unchanged.
  return std::clamp(to_int(ud_get(game, "coins", 0)), 0, most_coins);
}

bool is_hatched(const Game& game) {
  return ud_get_bol(game, "viluplenie");
}

bool is_tutor_compl(const Game& game) {
  return ud_get_bol(game, "tutor_checkpoint_5_sleep");
}

}  // namespace moss
