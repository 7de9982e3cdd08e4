/*
 * Animates a food card and passes a tap on it to the price button of the same food. Drawing also
 * drives the animation: `scale` moves towards 1, or towards 0 after leave(), and below 0.1 a
 * leaving card destroys itself.
 */
#include "pet_home/fridge/food_buy.hpp"

#include <algorithm>

#include "core/touch/mt_pool.hpp"
#include "pet_home/fridge/btn_food_buy.hpp"

namespace moss {

void FoodBuy::on_create() {
  set_sprite(food.sprite(game()));
  // The random start staggers the icons of a page.
  scale = random().real(-10, -2);
}

void FoodBuy::leave() {
  dest = true;
  // Or it would take the taps meant for the card that replaces it.
  mt_enable = false;
}

void FoodBuy::on_global_release() {
  if (at_least(point_distance(press_point_, mt_mouse()), tap_radius)) return;
  for (BtnFoodBuy& button : world().all<BtnFoodBuy>()) {
    if (button.food.name == food.name) button.click();
  }
}

void FoodBuy::on_draw(Renderer& renderer) {
  if (dest) {
    scale = approach(scale, 0.0, 0.35);
    if (scale < 0.1) return destroy();
  } else {
    draw_plate(game(), renderer, position());
    scale = approach(scale, 1.0, 0.2);
  }
  food.draw_icon(game(), renderer, position(), std::clamp(scale, 0.0, largest_scale));
}

}  // namespace moss
