#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage.hpp"

namespace moss {

class Game;

/// Everything about the player that outlives a run. Every change is on disk before it returns.
class UserDataStore {
 public:
  explicit UserDataStore(Storage& storage) : storage_(storage) {}

  const ValueMap& map() const { return map_; }

  /// Takes what the file holds; nothing when it is missing or damaged.
  void load();
  void save();

  void set(std::string_view key, Value value);
  /// For a value that changes every frame and means nothing to the next run: it is saved with the next
  /// change.
  void set_unsaved(std::string_view key, Value value);
  void erase(std::string_view key);
  void clear();

 private:
  Storage& storage_;
  ValueMap map_;
};

/// Reading "ev_actions_num" counts one more action first.
std::optional<Value> ud_get(Game& game, std::string_view key);
/// The default also stands in for a value of the other kind.
double ud_get(Game& game, std::string_view key, double fallback);
std::string ud_get(Game& game, std::string_view key, std::string_view fallback);

void ud_set(Game& game, std::string_view key, double value);
void ud_set(Game& game, std::string_view key, std::string_view value);
/// Adds to a number that starts at 0, and returns the sum.
double ud_add(Game& game, std::string_view key, double amount);

/// A flag is set while its key exists, whatever the value.
bool ud_get_bol(const Game& game, std::string_view key);
void ud_set_bol(Game& game, std::string_view key, bool on = true);
void ud_del(Game& game, std::string_view key);
void set_setting(Game& game);

/// Sets the flag, and says whether it was unset: true once in a player's life.
bool first_time(Game& game, std::string_view flag);

int stored_coins(Game& game);
/// The key of a food's owned count.
inline std::string food_key(std::string_view food) {
  return "food_" + std::string(food);
}

bool is_hatched(const Game& game);
bool is_tutor_compl(const Game& game);

}  // namespace moss
