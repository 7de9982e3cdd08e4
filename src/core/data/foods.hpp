#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/game_object.hpp"

namespace moss {

/// The developer kitchen's stock. The player's food is in the user data.
class Foods final : public GameObject {
 public:
  std::map<std::string, int, std::less<>> counts;
};

/// None, or nothing done, without a Foods instance that counts this food.
std::optional<int> food_count_get(const Game& game, std::string_view food);
void food_count_add_1(Game& game, std::string_view food);
void food_count_minus_1(Game& game, std::string_view food);

}  // namespace moss
