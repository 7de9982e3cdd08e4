#pragma once

#include "core/touch/mt_obj.hpp"
#include "pet_home/kitchen/food_type.hpp"

namespace moss {

/// A food on its plate in the fridge. A tap on it presses its price button.
class FoodBuy final : public MtObj {
 public:
  explicit FoodBuy(const FoodType& type) : food(type) {}

  const FoodType& food;

  Vec2 icon_point() const { return position() + food.food_icon_fix; }

  /// Shrinks away.
  void leave();
  bool is_leaving() const { return dest; }
  /// The food that was shown has been bought, and another grows in its place.
  void restock() { scale = 0; }
  /// A coin has arrived.
  void swell() { scale = largest_scale; }

  void on_press() override { press_point_ = mt_mouse(); }
  void on_global_release() override;

 private:
  static constexpr double largest_scale = 1.1;

  void on_create() override;
  void on_room_start() override { scale = 1; }
  void on_draw(Renderer& renderer) override;

  double scale = 0;   ///< Of the icon. Starts below 0, which delays its appearance.
  bool dest = false;  ///< It is leaving.
  Vec2 press_point_{0, 0};
};

}  // namespace moss
