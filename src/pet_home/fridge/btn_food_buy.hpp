#pragma once

#include "core/buttons/btn.hpp"
#include "pet_home/kitchen/food_type.hpp"

namespace moss {

/// A food's price button. It buys one portion, or opens the shop when the coins do not suffice.
class BtnFoodBuy final : public Btn {
 public:
  explicit BtnFoodBuy(const FoodType& type) : food(type) {}

  const FoodType& food;

  void on_action() override;
  void describe(ValueMap& fields) const override { fields["food_name"] = std::string(food.name); }

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;
};

}  // namespace moss
