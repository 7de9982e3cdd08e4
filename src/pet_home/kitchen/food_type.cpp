/*
 * Reads and writes a food's values under keys built from its name, and draws its icon on a plate.
 * For the apple, the price is under apple_cost and the relief under hunger_apple.
 */
#include "pet_home/kitchen/food_type.hpp"

#include <algorithm>
#include <string>

#include "core/data/tuning.hpp"

namespace moss {

SpritePtr FoodType::sprite(Game& game) const {
  return sprite_asset(game, name);
}

int FoodType::price(Game& game) const {
  return to_int(sv_get(game, std::string(name) + "_cost"));
}

double FoodType::relief(Game& game) const {
  return sv_get(game, "hunger_" + std::string(name));
}

int FoodType::owned(Game& game) const {
  return std::max(to_int(ud_get(game, food_key(name), 0)), 0);
}

void FoodType::add_owned(Game& game, int portions) const {
  // Taking 3 from 2 stores 0. The sum is made in double, so a large count cannot overflow an int.
  ud_set(game, food_key(name), std::max(static_cast<double>(owned(game)) + portions, 0.0));
}

void FoodType::draw_icon(Game& game, Renderer& renderer, Vec2 plate, double scale, double alpha) const {
  const SpritePtr icon = sprite(game);
  // Lowers the centre as the icon shrinks: at height 100 and scale 0.5 it sinks by 25, and the
  // foot stays put.
  const Vec2 sunk{0, icon->height() / 2 * (1 - scale)};
  renderer.draw(icon, plate + food_icon_fix + sunk, {.scale = Vec2{scale}, .alpha = alpha});
}

void draw_plate(Game& game, Renderer& renderer, Vec2 at) {
  renderer.draw(sprite_asset(game, "spr_plate"), at);
}

}  // namespace moss
