/*
 * Reads and changes the counts in the world's first Foods instance. All calls share one lookup,
 * whose null result turns a read into none and a change into no action.
 */
#include "core/data/foods.hpp"

namespace moss {
namespace {

int* find_count(const Game& game, std::string_view food) {
  auto* foods = game.world.first<Foods>();
  if (!foods) return nullptr;
  // The map's std::less<> lets a string_view search without building a string.
  const auto found = foods->counts.find(food);
  return found == foods->counts.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<int> food_count_get(const Game& game, std::string_view food) {
  const int* count = find_count(game, food);
  return count ? std::optional(*count) : std::nullopt;
}

void food_count_add_1(Game& game, std::string_view food) {
  if (int* count = find_count(game, food)) ++*count;
}

void food_count_minus_1(Game& game, std::string_view food) {
  if (int* count = find_count(game, food)) --*count;
}

}  // namespace moss
