/*
 * Lets a developer feed the kitchen pet and shift a food's icon until it sits well on its plate.
 * The arrow keys change the offset in this object's own copy of the food, and the next draw shows
 * it. A drop on the mouth feeds the pet and uses up one portion.
 */
#include "shell/dev/food_on_plate_dev.hpp"

#include <utility>

#include "core/analytics/debug_log.hpp"
#include "pet_home/kitchen/carousel.hpp"
#include "pet_home/kitchen/green_character_kitchen.hpp"

namespace moss {

void FoodOnPlateDev::on_create() {
  set_sprite(food.sprite(game()));
}

void FoodOnPlateDev::on_global_release() {
  Drag::on_global_release();
  auto* pet = world().first<GreenCharacterKitchen>();
  // The mouth is tested before the food goes back to its plate, since that move replaces the
  // position being tested.
  if (pet && GreenCharacterKitchen::mouth.contains(position())) {
    pet->relieve_hunger(food);
    pet->skeleton_set(random().choose({"food_process2", "food_process3"}));
    if (--count <= 0) destroy();
  }
  move_to(start_position());
}

void FoodOnPlateDev::on_key_press(Key key) {
  if (!game().is_desktop()) return;
  Vec2& offset = food.food_icon_fix;
  switch (key) {
    case Key::left: --offset.x; break;
    case Key::right: ++offset.x; break;
    case Key::up: --offset.y; break;
    case Key::down: ++offset.y; break;
    // Prints the offset so that it can be copied by hand; nothing is stored.
    case Key::keypad_0: dlog(game(), "---", food.name, offset.x, offset.y); break;
    case Key::keypad_1: offset = default_food_icon_fix; break;
    default: break;
  }
}

void FoodOnPlateDev::on_draw(Renderer& renderer) {
  renderer.draw(sprite(), start_position() + food.food_icon_fix);
  draw_count(renderer);
  if (md) self_draw(renderer);
}

void FoodOnPlateDev::draw_count(Renderer& renderer) {
  const Vec2 badge{xstart, plate_badge_y};
  renderer.draw(sprite_asset(game(), "spr_eating_quantity_base"), badge);

  const SpritePtr digits = sprite_asset(game(), "spr_quantity");
  if (count >= 0 && count < digits->frames()) {
    renderer.draw(digits, badge, {.frame = count});
  } else if (std::exchange(reported_count_, count) != count) {
    sd(game(), "spr_quantity has no frame " + as_text(count));
  }
}

FoodOnPlateDev& create_food_on_plate_dev(Game& game, int slot, const FoodType& food, int count) {
  // Any slot but 0 and 2 becomes 1, which keeps the index inside the table: slot 7 gives the
  // middle place.
  const double x = table_places[slot == 0 || slot == 2 ? slot : 1];
  return game.world.create<FoodOnPlateDev>({x, plate_y}, plate_depth, food, count);
}

}  // namespace moss
