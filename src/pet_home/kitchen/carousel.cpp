/*
 * Lays out the player's foods as a row of plates and keeps food_list in step with what the table
 * shows. Turning changes the order of the list, and lay_out then sends each plate to the place of
 * its index. Plates beyond the third wait off screen and cannot be touched. An emptied plate
 * reports itself to remove, which either closes the gap or fills it with a plus plate.
 */
#include "pet_home/kitchen/carousel.hpp"

#include <algorithm>

#include "pet_home/kitchen/kitchen_buttons.hpp"

namespace moss {
namespace {

constexpr double off_screen = 200;
constexpr double arrow_inset = 60;

/// The most plentiful first.
std::vector<const FoodType*> owned_foods(Game& game) {
  std::vector<const FoodType*> foods;
  for (const FoodType& food : food_types) {
    if (food.owned(game) > 0) foods.push_back(&food);
  }
  // The sort is stable, so foods with equal counts keep the order of food_types.
  std::ranges::stable_sort(foods, std::greater{}, [&](const FoodType* food) { return food->owned(game); });
  return foods;
}

}  // namespace

void Carousel::on_create() {
  x_pos_plates = {view().view_x - off_screen, table_places[0], table_places[1], table_places[2],
                  view().view_x_2 + off_screen};

  for (const FoodType* food : owned_foods(game())) {
    food_list.emplace_back(
        world().create<FoodOnPlate>({place_of(food_list.size()), plate_y}, plate_depth, *food));
  }
  lay_out();
  // With two foods, only the third place, 768, gets a plus plate.
  for (std::size_t free = food_list.size(); free < table_places.size(); ++free) {
    instance_create<KitchenPlus>(game(), {table_places[free], plate_y}, plate_depth);
  }

  if (!can_turn()) return;
  instance_create<BtnArrowLeftKitchen>(game(), {view().view_x + arrow_inset, plate_y}, kitchen_button_depth);
  instance_create<BtnArrowRightKitchen>(game(), {view().view_x_2 - arrow_inset, plate_y},
                                        kitchen_button_depth);
}

double Carousel::place_of(std::size_t index) const {
  // Skips the off-screen place on the left: indexes 0 to 2 give 256, 512 and 768, and 3 or more
  // give the one on the right.
  return x_pos_plates[std::min(index + 1, x_pos_plates.size() - 1)];
}

void Carousel::lay_out() {
  for (std::size_t i = 0; i < food_list.size(); ++i) {
    FoodOnPlate& plate = *food_list[i];
    // The plate that last left on the left goes round behind the scenes, not back across the table.
    if (i > 0 && plate.home().x == off_left()) plate.jump_to(off_right());
    plate.slide_to(place_of(i), i < table_places.size());
  }
}

// An arrow acts at the end of its press animation, and by then the fourth plate may have been emptied.

void Carousel::turn_left() {
  if (!can_turn()) return;
  const Handle<FoodOnPlate> first = food_list.front();
  food_list.erase(food_list.begin());
  // Must run while the first plate is out of the list. From A B C D, it moves B C D up, then A
  // slides out left and goes last; A jumps to the right side only at a later lay_out.
  lay_out();
  first->slide_to(off_left(), false);
  food_list.push_back(first);
}

void Carousel::turn_right() {
  if (!can_turn()) return;
  std::rotate(food_list.begin(), food_list.end() - 1, food_list.end());
  // A jump leaves home as it was, so lay_out must follow to bring the plate in. Being at index 0,
  // it is spared the jump to the right.
  food_list.front()->jump_to(off_left());
  lay_out();
}

void Carousel::remove(const FoodOnPlate& plate) {
  // Asked before the erase: of four plates three remain, which can no longer turn but must still
  // close the gap.
  const bool has_spare_plate = can_turn();
  std::erase_if(food_list, [&](const Handle<FoodOnPlate>& entry) { return entry.get() == &plate; });
  if (!has_spare_plate) {
    instance_create<KitchenPlus>(game(), plate.home(), plate_depth);
    return;
  }

  lay_out();
  for (BtnArrowKitchen& arrow : world().all<BtnArrowKitchen>()) arrow.out = !can_turn();
}

}  // namespace moss
