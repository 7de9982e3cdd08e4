#pragma once

#include "pet_home/kitchen/kitchen_buttons.hpp"
#include "pet_home/kitchen/swipe_watch.hpp"

namespace moss {

/// Replaces the foods on the shelves with those of the page that was not shown last in this run.
void setup_fridge(Game& game);

/// With two pages, both arrows do the same.
class BtnFridgeArrow : public Btn {
 public:
  void on_action() override { setup_fridge(game()); }
  void on_global_release() override;
};

/// Also turns the page at a swipe between the arrows.
class BtnFridgeLeftArrow final : public BtnFridgeArrow {
 public:
  void on_global_press() override;
  void on_global_release() override;

 private:
  void on_create() override;
  void turn_by_swipe();

  SwipeWatch swipe_{*this, {.steps = 5, .distance = 25}, [this] { turn_by_swipe(); }};
};

class BtnFridgeRightArrow final : public BtnFridgeArrow {
  void on_create() override { set_arrow_face(*this, "spr_page_right"); }
};

}  // namespace moss
