/*
 * Keeps the record of an interrupted action as one small map in storage, where each save loads the
 * map, changes its own keys and writes the whole map back.
 */
#include "pet_home/actions/prev_action.hpp"

#include "core/game.hpp"

namespace moss {
namespace {

constexpr std::string_view file = "prev_value.json";

ValueMap load(Game& game) {
  return game.platform.storage.load_map(file).value_or(ValueMap{});
}

}  // namespace

PrevActionRecord get_prev_action_value(Game& game) {
  const ValueMap map = load(game);
  return {find_number(map, "value"), find_text(map, "anim"), find_number(map, "variant")};
}

void save_prev_action_value(Game& game, double value) {
  ValueMap map = load(game);
  map["value"] = value;
  game.platform.storage.save_map(file, map);
}

void save_prev_action_anim(Game& game, std::string_view anim, std::optional<int> variant) {
  ValueMap map = load(game);
  map["anim"] = std::string(anim);
  // Without a variant the key keeps its earlier number, which does no harm because only a resumed
  // sleep uses it.
  if (variant) map["variant"] = static_cast<double>(*variant);
  game.platform.storage.save_map(file, map);
}

}  // namespace moss
