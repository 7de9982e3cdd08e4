/*
 * Fills three developer rooms with their objects. The menu and the test room share a plain ground
 * and a home button, while the kitchen builds on the regular kitchen scene and lays out foods the
 * player owns. Greater depths lie further back, which is why the ground has a large one.
 */
#include "shell/dev/dev_rooms.hpp"

#include "core/data/foods.hpp"
#include "pet_home/hud/house_buttons.hpp"
#include "pet_home/kitchen/carousel.hpp"
#include "pet_home/kitchen/kitchen_buttons.hpp"
#include "pet_home/kitchen/kitchen_room.hpp"
#include "shell/dev/dev_buttons.hpp"
#include "shell/dev/dev_menu.hpp"
#include "shell/dev/food_on_plate_dev.hpp"
#include "shell/dev/helper_path_builder.hpp"

namespace moss {
namespace {

constexpr double paper_depth = 100;

/// The plain ground of a developer room.
class DevPaper final : public GameObject {
  void on_draw(Renderer& renderer) override { renderer.clear(Color::hex(0xDDEBDA)); }
};

void build_bare_room(Game& game) {
  instance_create<DevPaper>(game, {0, 0}, paper_depth);
  instance_create<BtnHome>(game, game.view.top_right_button());
}

}  // namespace

void build_dev_menu(Game& game) {
  build_bare_room(game);
  instance_create<DevMenu>(game, {0, 0}, 0);
  instance_create<BtnStartDemo>(game, {876, 309});
  instance_create<BtnStartTestRoom>(game, {876, 409});
  instance_create<DmBtnOtladka>(game, {876, 509});
}

void build_test_room(Game& game) {
  build_bare_room(game);
  // Uses the default view because BtnSv adds the camera's corner itself and so needs a place on
  // the screen.
  instance_create<BtnSv>(game, ViewFields{}.bottom_left_button());
  // It is always under the mouse, so it stands behind the buttons and leaves them their presses.
  instance_create<HelperPathBuilder>(game, screen_centre, paper_depth - 1);
}

void build_dev_kitchen(Game& game) {
  build_kitchen_scene(game);
  instance_create<BtnLeftTopKitchen>(game, game.view.top_right_button(), kitchen_button_depth);

  auto& stock = instance_create<Foods>(game, {0, 0});
  std::vector<FoodType> owned;
  for (const FoodType& food : food_types) {
    // The stock lists all food types, even those with a count of zero, while `owned` takes just
    // those that can be served.
    stock.counts.emplace(food.name, food.owned(game));
    if (food.owned(game) >= 1) owned.push_back(food);
  }
  // When more foods are owned than there are places, this varies which of them reach the table.
  game.random.shuffle(owned);

  for (int slot = 0; slot < std::ssize(table_places); ++slot) {
    const Vec2 place{table_places[slot], plate_y};
    // Places left over get a plus instead of a plate: with three places and two owned foods, slots
    // 0 and 1 hold food and slot 2 the plus. This check also keeps `owned[slot]` below within
    // range.
    if (slot >= std::ssize(owned)) {
      instance_create<KitchenPlus>(game, place, plate_depth);
      continue;
    }
    // One step deeper than `plate_depth`, so the plate lies behind what is drawn at that depth.
    instance_create<GameObject>(game, place, plate_depth + 1).set_sprite(sprite_asset(game, "spr_plate"));
    create_food_on_plate_dev(game, slot, owned[slot], food_count_get(game, owned[slot].name).value_or(0));
  }
}

}  // namespace moss
