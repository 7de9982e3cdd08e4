/*
 * Runs its checks in a fixed order and returns the first complaint, so a later breach stays unseen
 * while an earlier one lasts. An empty result means that all of them hold. Needs, instances and
 * assets are judged by the present state alone, while stored amounts are also compared with the
 * user data of the launch.
 */
#include "stress/play/invariants.hpp"

#include <cmath>

#include <fmt/format.h>

#include "pet_home/kitchen/green_character_kitchen.hpp"
#include "pet_home/pet/green_character.hpp"

namespace moss {
namespace {

using Complaint = std::optional<std::string>;

/// Several times what the fullest room holds.
constexpr int most_instances = 1500;

// Zero passes; NaN, either infinity and anything negative fail.
bool is_amount(double number) {
  return std::isfinite(number) && number >= 0;
}

Complaint check_stored_amount(const Game& game, const ValueMap& inherited, const std::string& key) {
  const std::optional<double> amount = find_number(game.setting.map(), key);
  if (amount && is_amount(*amount)) return std::nullopt;
  // A bad amount is excused while its text is still the inherited one: coins that were -5 at the
  // launch may stay -5, but -6 is a complaint. Text is compared because NaN as a number never
  // equals itself.
  if (inherited.contains(key) && to_text(inherited.at(key)) == to_text(game.setting.map().at(key)))
    return std::nullopt;
  return fmt::format("{} is {}", key, amount ? to_text(*amount) : "no number");
}

Complaint check_belongings(const Game& game, const ValueMap& inherited) {
  for (const std::string_view food : food_array) {
    if (Complaint complaint = check_stored_amount(game, inherited, food_key(food))) return complaint;
  }
  return check_stored_amount(game, inherited, "coins");
}

Complaint check_needs(const Game& game) {
  const PetState* pet = game.world.first<GreenCharacter>();
  // At the table the needs are read from the state of the kitchen's character, which takes
  // precedence. With neither character in the room there is nothing to check.
  if (const auto* at_table = game.world.first<GreenCharacterKitchen>()) pet = &at_table->state;
  if (!pet) return std::nullopt;
  for (const NeedKind need : all_needs) {
    if (!is_amount(pet->needs[need])) return fmt::format("{} is {}", need_key(need), pet->needs[need]);
  }
  return std::nullopt;
}

Complaint check_instances(const Game& game) {
  int count = 0;
  for (const Instance& instance : game.world.all()) {
    // One NaN or infinity spoils the sum, and opposite infinities add up to NaN, so a single test
    // covers all three.
    if (!std::isfinite(instance.x + instance.y + instance.depth)) {
      return fmt::format("{} is at {}, {} and depth {}", instance.type_name(), instance.x, instance.y,
                         instance.depth);
    }
    if (++count > most_instances) return fmt::format("instances pile up, such as {}", instance.type_name());
  }
  return std::nullopt;
}

Complaint check_assets(const Game& game) {
  for (const std::string& asset : game.missing_assets) {
    // A painting that was found damaged is no fault of the package.
    if (!game.platform.storage.exists(asset + ".damaged")) return "an asset is missing: " + asset;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> broken_invariant(const Game& game, const ValueMap& inherited) {
  for (const auto check : {check_needs, check_instances, check_assets}) {
    if (Complaint complaint = check(game)) return complaint;
  }
  return check_belongings(game, inherited);
}

}  // namespace moss
