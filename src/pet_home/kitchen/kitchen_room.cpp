#include "pet_home/kitchen/kitchen_room.hpp"

#include "pet_home/kitchen/carousel.hpp"
#include "pet_home/kitchen/ev_kitchen.hpp"
#include "pet_home/kitchen/green_character_kitchen.hpp"
#include "pet_home/kitchen/kitchen_buttons.hpp"

namespace moss {
namespace {

constexpr Vec2 wall_centre{512, 184};
constexpr Vec2 table_centre{512, 557};
/// A food is drawn above its point. With the pet this high, even the tallest has its point in the mouth
/// rectangle when the child sees it at the pet's mouth.
constexpr Vec2 pet_place{503, 490};
constexpr Vec2 beside_back_button{-113, 0};

}  // namespace

void build_kitchen_scene(Game& game) {
  instance_create<GameObject>(game, wall_centre, 500)
      .set_sprite(loadSprite(game, "rooms/table/wall.png", "spr_table_wall"));
  instance_create<GreenCharacterKitchen>(game, pet_place, 100);
  instance_create<GameObject>(game, table_centre, 50)
      .set_sprite(loadSprite(game, "rooms/table/table.png", "spr_table_top"));
}

void build_kitchen(Game& game) {
  build_kitchen_scene(game);
  instance_create<Carousel>(game, screen_centre);

  const Vec2 corner = game.view.top_right_button();
  instance_create<BtnLeftTopKitchen>(game, corner, kitchen_button_depth);
  instance_create<BtnRightTopKitchen>(game, corner + beside_back_button, kitchen_button_depth);
  instance_create<EvKitchen>(game, {0, 0}, 1000);
}

}  // namespace moss
