/*
 * Creates the house's objects in a deliberate order and layering: a larger depth lies further
 * back, from the backdrop at 1000 through the TV and the furniture to the pet at 50 and the
 * indicator at -100.
 */
#include "pet_home/house/house_room.hpp"

#include "pet_home/action_events.hpp"
#include "pet_home/decor/interactive_control.hpp"
#include "pet_home/house/drop_targets.hpp"
#include "pet_home/house/house_backdrop.hpp"
#include "pet_home/house/house_camera.hpp"
#include "pet_home/house/tv_house.hpp"
#include "pet_home/hud/char_indicator.hpp"
#include "pet_home/pet/new_green_character.hpp"

namespace moss {

void build_house(Game& game) {
  // The camera comes first, so that all the rest sees this step's view.
  instance_create<MtCameraControllerMainRoom>(game, game.view.top_left());
  instance_create<HouseBackdrop>(game, {0, 0}, 1000);
  instance_create<TvHouse>(game, {2035, 270}, 302);
  // One less than the TV's depth, which puts the button in front of it.
  instance_create<BtnTvEnterMgs>(game, {2035, 290}, 301);
  instance_create<NewGreenCharacter>(game, {700, 512}, 50);
  place_drop_targets(game);
  instance_create<InteractiveControl>(game, {0, 0});
  instance_create<CharIndicator>(game, game.view.bottom_left_button(), -100);

  send_tutorial_event_once(game, "enter");
}

}  // namespace moss
