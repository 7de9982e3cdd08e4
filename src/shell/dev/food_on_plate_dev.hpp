#pragma once

#include "core/touch/drag.hpp"
#include "pet_home/kitchen/food_type.hpp"

namespace moss {

/// A food in the developer kitchen, whose icon the arrow keys move over its plate: this is how the offsets of
/// `food_types` are found. Eating it costs the player nothing.
class FoodOnPlateDev final : public Drag {
 public:
  FoodOnPlateDev(const FoodType& type, int portions) : food(type), count(portions) {}

  FoodType food;  ///< A copy, since its offset changes.
  int count;

  void on_global_release() override;
  void describe(ValueMap& fields) const override { fields["name_food"] = std::string(food.name); }

 private:
  void on_create() override;
  void on_key_press(Key key) override;
  void on_draw(Renderer& renderer) override;

  void draw_count(Renderer& renderer);

  std::optional<int> reported_count_;  ///< The count last logged as having no digit.
};

/// Slot 0 is the left place on the table, 2 the right one and any other the middle.
FoodOnPlateDev& create_food_on_plate_dev(Game& game, int slot, const FoodType& food, int count);

}  // namespace moss
