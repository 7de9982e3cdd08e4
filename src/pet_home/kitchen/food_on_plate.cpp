/*
 * Lets a portion be dragged or tapped into the pet's mouth, and shows the plate it came from. The
 * food's position and plate_x move separately: both slide home, but the food stays with the finger
 * while md is set. A release ends in a meal, a flight to the mouth that ends in a meal, or a
 * flight back to the plate. Each meal lowers both the shown count and the stored one, and the last
 * takes the plate out of the carousel.
 */
#include "pet_home/kitchen/food_on_plate.hpp"

#include "core/drawing/numbers.hpp"
#include "pet_home/kitchen/carousel.hpp"
#include "pet_home/kitchen/ev_kitchen.hpp"
#include "pet_home/kitchen/green_character_kitchen.hpp"
#include "services/ads/banner.hpp"

namespace moss {
namespace {

constexpr double held_depth = -13;
constexpr double flight_depth = -12;
/// The share of the way home that food and plate cover in a step.
constexpr double slide_share = 0.3;
/// A food that has been further from its home is dragged, not tapped.
constexpr double tap_distance = 10;
/// A food let go nearer than this to its plate hops back in an arc.
constexpr double hop_distance = 100;
constexpr double hop_height = 150;

}  // namespace

void FoodOnPlate::on_create() {
  set_sprite(food.sprite(game()));
  count = food.owned(game());
  home_x_ = plate_x = x;
  banner_size = get_banner_size(game());
}

// Only sets the goal; on_step does the moving. Carousel::lay_out calls this for each plate in its
// list.
void FoodOnPlate::slide_to(double home_x, bool is_on_table) {
  home_x_ = home_x;
  mt_enable = is_on_table_ = is_on_table;
  if (is_on_table) return;
  let_go();
  // It will not hear that touch end, and must not take the end of a later one for it.
  mt_devId_p = no_touch;
}

void FoodOnPlate::on_press() {
  Drag::on_press();
  // Empties the spot on the plate, as the icon is now in the hand. It stays at 0 until the food is
  // let go or regrow_icon lifts it.
  scale = 0;
  clicked = true;
  depth = held_depth;
  send_tutorial_event_once(game(), "feed_try");
  send_feed_event(game(), "try_feed");
}

void FoodOnPlate::let_go() {
  md = false;
  depth = plate_depth;
}

void FoodOnPlate::on_global_release() {
  let_go();
  // Tested before the tap. A food resting at plate_y, 512, lies below the mouth's lower edge, 421,
  // so a tap in place still reaches the next branch.
  if (GreenCharacterKitchen::mouth.contains(position())) {
    eat_portion();
    send_feed_event(game(), "feed_success", "feed_move");
  } else if (std::exchange(clicked, false)) {
    send_feed_event(game(), "feed_success", "feed_tap");
    fly_to_mouth();
  } else {
    fly_back();
  }
}

void FoodOnPlate::on_step() {
  Drag::on_step();
  plate_x = approach(plate_x, home_x_, slide_share);
  if (!md) move_to(approach(position(), home(), slide_share));
  // Once cleared it stays cleared until the next press, so a food dragged away and brought back is
  // not taken for a tap.
  if (!at_most(point_distance(position(), home()), tap_distance)) clicked = false;
  if (is_banner_present(game())) keep_clear_of_banner();
}

/// The kitchen's banner stands at the top left of the view.
void FoodOnPlate::keep_clear_of_banner() {
  const Rect banner = Rect::at(view().top_left(), banner_size);
  const double margin = sprite()->width() / 2 + food.food_icon_fix.x;
  if (x < banner.left - margin || x > banner.right + margin) return;
  // Keeps the icon's top edge at or below the banner. With a banner bottom of 90, a 100 high icon
  // and an offset of -42, y is at least 182: the centre is then at 140 and the top at 90.
  y = std::max(y, banner.bottom - food.food_icon_fix.y + sprite()->height() / 2);
}

void FoodOnPlate::fly_to_mouth() {
  // The portion is counted as eaten only on arrival, through the callback, not at the tap.
  fly({{icon_point()}, {screen_centre}}, {*this, &FoodOnPlate::eat_portion});
  mt_enable = false;
}

void FoodOnPlate::fly_back() {
  const Vec2 on_plate = home() + food.food_icon_fix;
  FlightRoute route{{icon_point()}};
  // Near the plate, a point 150 above it is put in between, which makes the arc; from further away
  // the route is direct.
  if (point_distance(icon_point(), on_plate) < hop_distance)
    route.push_back({on_plate - Vec2{0, hop_height}, 30});
  route.push_back({on_plate});
  fly(std::move(route), {*this, &FoodOnPlate::regrow_icon});
}

void FoodOnPlate::fly(FlightRoute route, Callback on_arrival) {
  fly_items(game(), position(), flight_depth,
            {.item_count = 1,
             .item_sprite = sprite(),
             .time_all_drop = 1,
             .fly_time = 7,
             .scale_speed = 3,
             .first_item_scale = 1,
             .food_audio = true,
             .particles = true,
             .part_number = 5,
             .path_rand_points = {std::move(route)},
             .on_arrival = std::move(on_arrival)});
}

void FoodOnPlate::eat_portion() {
  --count;
  regrow_icon();
  // The store is changed apart from count, which was read once on creation and serves the badge
  // and the test for an empty plate.
  food.add_owned(game(), -1);
  for (EvKitchen& visit : world().all<EvKitchen>()) visit.ev_feed_min_one_food = true;
  send_tutorial_event_once(game(), "feed_finish");

  for (GreenCharacterKitchen& pet : world().all<GreenCharacterKitchen>()) pet.eat(food);
  if (count > 0) return;

  // The carousel compares this plate's address and reads its home, so it must be told before the
  // plate is destroyed.
  for (Carousel& carousel : world().all<Carousel>()) carousel.remove(*this);
  destroy();
}

void FoodOnPlate::on_draw(Renderer& renderer) {
  const Vec2 plate{plate_x, plate_y};
  draw_plate(game(), renderer, plate);

  // A held food's icon stays away while scale is 0; the small push from regrow_icon is enough to
  // start it growing.
  if (!md || scale > 0) {
    scale = approach(scale, 1.0, 0.2);
    mt_enable = is_on_table_;
  }
  // While the last portion is held, none is left to draw on the plate.
  if (count > 1 || !md) food.draw_icon(game(), renderer, plate, scale, scale + 0.5);

  const Vec2 badge{plate_x, plate_badge_y};
  renderer.draw(sprite_asset(game(), "spr_eating_quantity_base"), badge);
  draw_num_max_width(renderer, *this, count, badge, {.max_width = 50});

  if (md) renderer.draw(sprite(), icon_point());
}

}  // namespace moss
