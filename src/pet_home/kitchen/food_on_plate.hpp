#pragma once

#include "core/effects/fly_items.hpp"
#include "core/touch/drag.hpp"
#include "pet_home/kitchen/food_type.hpp"

namespace moss {

/// The row of plates on the kitchen table.
inline constexpr double plate_y = 512;
inline constexpr double plate_depth = -10;
/// Where a plate's count is shown.
inline constexpr double plate_badge_y = 546;

/// One kind of the player's food on the table. A portion is dragged into the pet's mouth, or flies there at a
/// tap. The instance's position is that of the food, which leaves its plate while it is held.
class FoodOnPlate final : public Drag {
 public:
  explicit FoodOnPlate(const FoodType& type) : food(type) {}

  const FoodType& food;
  int count = 0;  ///< Portions left.

  Vec2 home() const { return {home_x_, plate_y}; }
  /// A plate that leaves the table slips from the finger that holds it.
  void slide_to(double home_x, bool is_on_table);
  /// Moves food and plate at once, but not their home.
  void jump_to(double to_x) { x = plate_x = to_x; }

  void on_press() override;
  void on_global_release() override;
  void describe(ValueMap& fields) const override { fields["name_food"] = std::string(food.name); }

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Renderer& renderer) override;

  Vec2 icon_point() const { return position() + food.food_icon_fix; }
  void let_go();
  void keep_clear_of_banner();
  void fly_to_mouth();
  void fly_back();
  void fly(FlightRoute route, Callback on_arrival);
  /// Lets the icon grow again even if the food has been picked up meanwhile.
  void regrow_icon() { scale += 0.01; }
  void eat_portion();

  double home_x_ = 0;
  double plate_x = 0;
  double scale = 1;      ///< Of the icon on the plate.
  bool clicked = false;  ///< The press may still be a tap.
  bool is_on_table_ = true;
  Vec2 banner_size{0, 0};
};

}  // namespace moss
