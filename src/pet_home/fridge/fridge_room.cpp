/*
 * Builds the fridge room from back to front: the backdrop at depth 500, then the foods and their
 * prices, the arrows at 100 and the corner buttons at 99. An EvFridge is added last to report the
 * visit.
 */
#include "pet_home/fridge/fridge_room.hpp"

#include "pet_home/fridge/ev_fridge.hpp"
#include "pet_home/fridge/fridge_buttons.hpp"
#include "pet_home/fridge/fridge_pages.hpp"

namespace moss {
namespace {

constexpr Vec2 left_arrow_place{58, 308};
constexpr Vec2 right_arrow_place{966, 308};
constexpr Vec2 counter_inset{89, 35};
constexpr double arrow_depth = 100;
constexpr double corner_depth = arrow_depth - 1;

}  // namespace

// FridgeVisit must be filled in beforehand: the table button reads its lock, and EvFridge its
// source, when they are created.
void build_fridge(Game& game) {
  instance_create<GameObject>(game, screen_centre, 500)
      .set_sprite(loadSprite(game, "rooms/fridge/open_fridge.png", "spr_open_fridge"));

  instance_create<BtnFridgeLeftArrow>(game, left_arrow_place, arrow_depth);
  instance_create<BtnFridgeRightArrow>(game, right_arrow_place, arrow_depth);
  instance_create<BtnRightTopFridge>(game, game.view.top_right_button(), corner_depth);
  instance_create<BtnLeftTopFridge>(game, game.view.top_left() + counter_inset, corner_depth);
  instance_create<BtnLeftBottomFridge>(game, game.view.bottom_left_button(), corner_depth);

  setup_fridge(game);
  instance_create<EvFridge>(game, {0, 0}, 1000);
}

}  // namespace moss
