/*
 * Plays fixed scenes of the game through a Player, which steps the game and sends it touches as a
 * finger would. The scenes wait on conditions of the world, such as a room or the pet's status,
 * and give up when a result they need did not come about. Carrying the pet is shared:
 * pick_up_the_pet returns the grip, hold_toward moves the finger by it, and the caller lifts touch
 * 0 at the end. tour_the_game strings the scenes together in an order that some of them rely on.
 */
#include "benchmarks/scenes.hpp"

#include "coloring/picture/coloring_picture.hpp"
#include "coloring/screen/coloring_control.hpp"
#include "coloring/screen/palette.hpp"
#include "core/dialogs/dlg.hpp"
#include "pet_home/decor/interac_parent.hpp"
#include "pet_home/house/drop_targets.hpp"
#include "pet_home/house/house_camera.hpp"
#include "pet_home/kitchen/food_on_plate.hpp"
#include "pet_home/pet/new_green_character.hpp"
#include "playtest/race_driver.hpp"
#include "race/race_fields.hpp"
#include "services/ads/btn_show_reward.hpp"

namespace moss {
namespace {

constexpr double full_need = 10000;
constexpr double carrying_y = 450;

constexpr RoomId round_of_rooms[]{rm_menu,
                                  rm_rc,
                                  rm_language,
                                  rm_house,
                                  rm_house_kitchen,
                                  rm_house_fridge,
                                  rm_select_mini_game,
                                  rm_race,
                                  rm_painting_gallery,
                                  rm_painting};

/// Gives the way from the pet's position to the finger.
Vec2 pick_up_the_pet(Player& player) {
  const auto& pet = player.the<NewGreenCharacter>();
  // A touch lands on the window, so the pet must be in view as well as idle before it can be
  // gripped.
  player.step_until([&] {
    return pet.status == CharStatus::idle && player.game().view.rect().contains(pet.bbox().centre());
  });
  // Later moves name the place for the pet's position and add this offset. With the position at
  // (100, 400) and the centre at (100, 350) the grip is (0, -50), and holding the pet at x 300
  // touches (300, 400).
  const Vec2 grip = pet.bbox().centre() - pet.position();
  player.session().touch_down(0, pet.position() + grip);
  player.step_until([&] { return pet.status == CharStatus::held; });
  return grip;
}

/// Holds the pet over the place, or else so far from the view's edge, which makes the view scroll.
void hold_toward(Player& player, Vec2 grip, double place, double inset) {
  const ViewFields& view = player.game().view;
  // In a view from 1000 to 2280 with an inset of 50, a place at 3000 is held at 2230 until the
  // view has scrolled far enough. The inset must stay below half the view's width, or clamp has no
  // valid range.
  const double x = std::clamp(place, view.view_x + inset, view.view_x_2 - inset);
  player.session().touch_move(0, Vec2{x, carrying_y} + grip);
}

// Leaves the given need as the only one set, carries the pet to the furniture and lets go there.
// Returns as soon as an action runs, so the caller decides how long it lasts.
void start_action(Player& player, Furniture furniture, NeedKind need) {
  auto& pet = player.the<NewGreenCharacter>();
  pet.needs = {};
  pet.needs[need] = full_need;
  player.step(seconds(1));
  const Vec2 grip = pick_up_the_pet(player);
  const double place = find_drop_target(player.world(), furniture)->x;
  // The finger is placed anew each time round, because a touch is mapped to the window through a
  // view that scrolls meanwhile. Letting go waits for the pet to be within 2 of the place and for
  // the camera to rest.
  player.step_until([&] {
    hold_toward(player, grip, place, 50);
    return std::abs(pet.x - place) < 2 && !house_camera(player.game())->has_moved();
  });
  player.session().input().touch_up(0);
  player.step_until([&] { return pet.actions.running(); });
}

void tap_every_decor(Player& player) {
  auto& camera = player.the<MtCameraControllerMainRoom>();
  // Each tap runs whole steps, which free what has gone, so the walk must not span them.
  std::vector<Handle<InteracParent>> all_decor;
  for (InteracParent& decor : player.world().all<InteracParent>()) all_decor.emplace_back(decor);
  for (const Handle<InteracParent>& decor : all_decor) {
    if (!decor) continue;
    // The view's left edge that centres the decor, kept to what the camera can reach; otherwise
    // the wait below could not end for a decor near the end of the house.
    const double left_edge = camera.within_limits(decor->x - screen_centre.x);
    player.step_until([&] {
      constexpr double flick_speed = 70;
      // Moves by at most 70 each time: a gap of 200 closes in 70, 70 and 60.
      camera.set_x(camera.x + std::clamp(left_edge - camera.x, -flick_speed, flick_speed));
      return nearly_equal(player.game().view.view_x, left_edge);
    });
    player.tap(*decor);
    player.step(seconds(0.5));
  }
}

void watch_a_video_in_bed(Player& player) {
  start_action(player, Furniture::bed, NeedKind::tiredness);
  player.step(seconds(5));
  player.tap(player.the<BtnShowReward>());
  player.wait_for_room(rm_reward);
  player.wait_for_room(rm_house);
}

void show_dialog(Player& player, std::string_view name) {
  ins_dlg(player.game(), name);
  player.step(seconds(1));
  // Clears the dialog away without a tap, so the next one does not open on top of it.
  player.world().destroy_all<Dlg>();
}

/// Each where the game shows it, beginning in the house.
void open_the_dialogs(Player& player) {
  for (const std::string_view name : {"daily_gift_coins", "daily_gift_food"}) show_dialog(player, name);
  player.go_to(rm_menu);
  for (const std::string_view name : {"no_inet", "captha", "exit", "rate_us"}) show_dialog(player, name);
  // This one opens in a room of its own, so the wait is for that room rather than for a set time.
  ins_dlg(player.game(), "shop", DialogPlace::own_room);
  player.wait_for_room(rm_dlg);
}

void paint_the_page(Player& player, Timings& taps) {
  const Painting& painting = player.the<ColoringPicture>().painting();
  for (int region = 0; region < painting.slots_cnt(); ++region) {
    // The colours repeat in turn: with a palette of 12, region 13 gets colour 1.
    const Color color = coloring_palette[region % coloring_palette.size()];
    player.tap(player.the<ColoringColorBtn>([&](const auto& blob) { return blob.col == color; }));
    // Only the tap that paints is timed; the tap that picks the colour is left out.
    taps.add(player.tap(player.the<ColoringHelpMap>().spot_inside(region).value().fingertip));
    player.step(seconds(0.5));
  }
  if (!painting.is_complete()) player.give_up("The page is not finished");
}

}  // namespace

void hatch(Player& player) {
  player.step_until([&] {
    // Tapping goes on until the hatching room is left, so the number of taps the egg needs is not
    // fixed here.
    player.tap(screen_centre);
    return player.world().room() != rm_hatching;
  });
  player.wait_for_room(rm_house);
}

void scroll_the_house(Player& player) {
  player.go_to(rm_house);
  const ViewFields& view = player.game().view;
  const Vec2 grip = pick_up_the_pet(player);
  // The first pass holds the pet 10 from the view's edge, the second 120. One touch lasts through
  // both passes and is lifted after the loops.
  for (const double inset : {10, 120}) {
    for (const double end : {house_right, house_left}) {
      player.step_until([&] {
        hold_toward(player, grip, end, inset);
        return view.view_x <= end && end <= view.view_x_2;
      });
    }
  }
  player.session().input().touch_up(0);
  player.step(seconds(1));
}

void play_in_the_house(Player& player) {
  player.go_to(rm_house);
  auto& pet = player.the<NewGreenCharacter>();
  for (const auto& [furniture, need] : {std::pair{Furniture::bed, NeedKind::tiredness},
                                        {Furniture::pool, NeedKind::boredom},
                                        {Furniture::big_ball, NeedKind::boredom},
                                        {Furniture::skate, NeedKind::boredom},
                                        {Furniture::trampoline, NeedKind::boredom},
                                        {Furniture::toilet, NeedKind::toilet},
                                        {Furniture::bath, NeedKind::dirt}}) {
    start_action(player, furniture, need);
    player.step(seconds(8));
    pet.needs[need] = 0;  // Minutes more of the same loop would only thin out the hard frames.
    // The next round can pick the pet up only once it is idle, so the action has to run out first.
    player.step_until([&] { return !pet.actions.running(); });
  }
  tap_every_decor(player);
}

void feed_the_pet(Player& player) {
  constexpr Vec2 mouth{503, 335};
  // One of each kind, so that eating it must bring the stored count to exactly 0, which is checked
  // after the drag.
  for (const FoodType& food : food_types) player.session().store(food_key(food.name), 1.0);

  for (const FoodType& food : food_types) {
    // Stays in the kitchen from one food to the next. If the room was left or is being left, the
    // scene comes back by way of the menu and saves a hungry pet before it enters.
    if (player.world().room() != rm_house_kitchen || player.session().is_in_transition()) {
      player.go_to(rm_menu);
      save_char_state(player.game(),
                      {player.session().host().clock().now(), CharStatus::in_kitchen, {.hunger = full_need}});
      player.go_to(rm_house_kitchen);
    }
    const auto& plate = player.the<FoodOnPlate>([&](const auto& each) { return &each.food == &food; });
    player.drag(plate.home() + food.food_icon_fix, mouth, seconds(0.5));
    // A missing key also differs from 0.0 and counts as not eaten.
    if (player.session().stored(food_key(food.name)) != Value(0.0)) player.give_up("The food was not eaten");
    player.step(seconds(3));
  }
}

void race(Player& player, int level) {
  // Set before the room is entered, so that the race starts on this level.
  race_fields(player.game()).race_cur_map = level;
  player.go_to(rm_race);
  RaceDriver driver(player.session());
  while (driver.is_racing()) player.frame([&] { driver.step(); });
  player.step(seconds(5));
  // is_racing turns false for a lost race too; the dialog tells the two apart.
  if (!is_dialog_open(player.game(), "race_finish")) player.give_up("The race was lost");
}

void race_every_level(Player& player) {
  // Stops at the first number without a file: with levels 1, 2 and 4 packaged, only 1 and 2 are
  // raced.
  for (int level = 1; player.game().platform.package.exists(level_file_name(level)); ++level) {
    race(player, level);
  }
}

Timings paint_every_page(Player& player) {
  Timings taps;
  for (const std::string_view page : coloring_lst) {
    choose_picture(player.game(), page);
    player.go_to(rm_painting);
    paint_the_page(player, taps);
    player.step(seconds(10));
  }
  return taps;
}

void change_rooms(Player& player, int count, int first) {
  // Wraps round the ten rooms: first 9 and count 3 visit rm_painting, rm_menu and rm_rc.
  for (int done = first; done < first + count; ++done)
    player.go_to(round_of_rooms[done % rooms_in_a_round()]);
}

int rooms_in_a_round() {
  return std::ssize(round_of_rooms);
}

void tour_the_game(Player& player) {
  hatch(player);
  change_rooms(player, rooms_in_a_round());
  feed_the_pet(player);
  race_every_level(player);
  paint_every_page(player);
  player.go_to(rm_painting_gallery);
  player.drag({900, screen_centre.y}, {100, screen_centre.y}, seconds(1));
  play_in_the_house(player);
  // Does not go to the house itself, so it follows the scene that plays there. It ends in the
  // house, where open_the_dialogs has to begin.
  watch_a_video_in_bed(player);
  open_the_dialogs(player);
  change_rooms(player, rooms_in_a_round());
}

}  // namespace moss
