#pragma once

#include <array>
#include <string_view>

#include "platform/vec2.hpp"
#include "runtime/graphics/sprite.hpp"

namespace moss {

class Game;
class Renderer;

/// Where the icon of a food without a measured place is drawn.
inline constexpr Vec2 default_food_icon_fix{0, -50};

struct FoodType {
  /// Also names its sprite, its stored count and its tuning values.
  std::string_view name;
  /// From the plate's point to the icon's centre.
  Vec2 food_icon_fix = default_food_icon_fix;
  /// Its place in the fridge; both count from 1.
  int page = 0;
  int slot = 0;

  SpritePtr sprite(Game& game) const;
  /// In coins.
  int price(Game& game) const;
  /// The hunger that one portion takes away.
  double relief(Game& game) const;

  /// The player's portions. Never negative, whatever is stored.
  int owned(Game& game) const;
  void add_owned(Game& game, int portions) const;

  /// Draws the icon on a plate. It grows from its foot.
  void draw_icon(Game& game, Renderer& renderer, Vec2 plate, double scale, double alpha = 1) const;
};

/// In the kitchen's order.
inline constexpr std::array<FoodType, 12> food_types{{
    {"apple", {0, -42}, 1, 1},
    {"juice", {11, -52}, 1, 5},
    {"banana", {0, -28}, 1, 2},
    {"pizza", {-1, -26}, 2, 4},
    {"cake", {-3, -64}, 2, 5},
    {"cookie", {-2, -22}, 1, 3},
    {"breakfast", {-14, -49}, 2, 2},
    {"cupcake", {-1, -36}, 1, 6},
    {"ice_cream", {-25, -60}, 2, 3},
    {"kiwi", {-1, -35}, 1, 4},
    {"pancakes", {0, -28}, 2, 6},
    {"sandwich", {-4, -37}, 2, 1},
}};

void draw_plate(Game& game, Renderer& renderer, Vec2 at);

}  // namespace moss
