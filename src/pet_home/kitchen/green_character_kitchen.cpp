/*
 * Runs the pet at the kitchen table, from its hunger to its way home. FoodOnPlate calls eat, which
 * lowers the hunger and starts chewing; from there the end of each animation chooses the next. If
 * the last portion left no hunger, food_over leads to a success animation and that to the house.
 * Meanwhile one alarm lets the needs change with time, and another shows a helping hand until a
 * first meal is on record.
 */
#include "pet_home/kitchen/green_character_kitchen.hpp"

#include <algorithm>

#include "core/data/tuning.hpp"
#include "core/hints/hnd.hpp"
#include "core/rooms/room_change.hpp"
#include "core/touch/mt_pool.hpp"
#include "pet_home/action_events.hpp"
#include "pet_home/kitchen/food_on_plate.hpp"
#include "pet_home/needs/need_tuning.hpp"
#include "pet_home/pet/animation_voice.hpp"

namespace moss {
namespace {

constexpr std::string_view first_meal_flag = "tutor_checkpoint_1_food";
constexpr double table_scale = 2.2;

/// The shares of the largest hunger below which the pet is full, and stuffed.
constexpr double full_share = 0.3;
constexpr double stuffed_share = 0.1;

constexpr int rare_chewing_percent = 20;
constexpr std::array<std::string_view, 4> usual_chewing{"food_process1_left", "food_process1_right",
                                                        "food_process1_center", "food_process2"};

constexpr Vec2 hand_above_plate{0, -80};
constexpr Vec2 hand_goal{512, 268};

}  // namespace

void GreenCharacterKitchen::on_create() {
  set_sprite(sprite_asset(game(), "anim_char"));
  set_scale(table_scale);
  skeleton_set("food_idle");
  interpolationDuration = 4.0 / room_speed;

  // The stored state must be loaded before it can be brought up to date.
  state.char_map_data_load(game());
  state.char_map_data_update(game());
  update_.set(1);
  help_.set(seconds(sv_get(game(), "hunger_2_timer_first_help")));
}

void GreenCharacterKitchen::let_time_pass() {
  state.char_map_data_update(game());
  // The alarm is set anew each time, which keeps the updates coming once a second.
  update_.set(seconds(1));
}

void GreenCharacterKitchen::show_help_hand() {
  // Returning before the alarm is set again ends the hints for good in this visit.
  if (ud_get_bol(game(), first_meal_flag)) return;
  help_.set(seconds(sv_get(game(), "hunger_2_timer_repeat_help")));

  std::vector<Vec2> plates;
  for (const FoodOnPlate& plate : world().all<FoodOnPlate>()) {
    // Plates that wait beyond the room's edges are left out, so the hand does not start where the
    // child cannot see it.
    if (plate.x >= 0 && plate.x <= world().room_size().x) plates.push_back(plate.position());
  }
  if (!plates.empty()) show_drag_hint(game(), random().pick(plates) + hand_above_plate, hand_goal);
}

void GreenCharacterKitchen::relieve_hunger(const FoodType& food) {
  double& hunger = state.needs.hunger;
  // Keeps the result from 0 to the need's maximum: a hunger of 30 and a relief of 50 give 0, not
  // -20.
  hunger = std::max(std::min(hunger - food.relief(game()), need_max(game(), NeedKind::hunger)), 0.0);
  // Noted now, because let_time_pass may change the hunger before the chewing ends.
  is_sated_ = at_most(hunger, 0);
}

void GreenCharacterKitchen::eat(const FoodType& food) {
  relieve_hunger(food);
  ud_set_bol(game(), first_meal_flag);
  skeleton_set(random().integer(0, 99) < rare_chewing_percent ? "food_process3"
                                                              : random().pick(usual_chewing));
}

// The order matters little between names, but food_over falls through to food_idle when the pet is
// not sated or has already celebrated. An ending food_idle is left alone.
void GreenCharacterKitchen::on_animation_end() {
  if (puppet.is_playing_like("food_success_")) {
    go_home();
  } else if (puppet.is_playing_like("food_process")) {
    skeleton_set(fullness_animation());
  } else if (puppet.is_playing("food_over") && is_sated_ && !exit_kitchen) {
    celebrate();
  } else if (!puppet.is_playing("food_idle")) {
    skeleton_set("food_idle");
  }
}

// With a maximum of 100, a hunger of 30 or more gives food_idle, 10 up to 30 one of the food_full
// animations, and less than 10 food_over. A hunger of 5 thus shows food_over but does not send the
// pet home.
std::string_view GreenCharacterKitchen::fullness_animation() {
  const double hunger_max = need_max(game(), NeedKind::hunger);
  if (at_least(state.needs.hunger, full_share * hunger_max)) return "food_idle";
  if (at_least(state.needs.hunger, stuffed_share * hunger_max)) {
    return random().choose({"food_full_1", "food_full_2"});
  }
  return "food_over";
}

void GreenCharacterKitchen::celebrate() {
  skeleton_set(random().choose({"food_success_left", "food_success_right"}));
  exit_kitchen = true;
  // The hunger starts afresh here rather than in the house; the room's end then saves this value
  // with the rest of the state.
  state.needs.hunger = new_start_value(game(), NeedKind::hunger);
  state.char_map_data_update(game());
}

void GreenCharacterKitchen::go_home() {
  if (!is_tutor_compl(game()) && !ud_get_bol(game(), "onetime_ev_feed_exit")) {
    send_topic_event(game(), "tutorial", "feed_exit");
    // Without a meal on record, the next visit is reported as the first.
    if (ud_get_bol(game(), "onetime_ev_feed_finish")) {
      ud_set_bol(game(), "onetime_ev_feed_exit");
    } else {
      ud_del(game(), "onetime_ev_feed_start");
    }
  }
  // Keeps the pet in its final pose while the room fades.
  puppet.hold_last_frame();
  fade_to_room(game(), rm_house);
}

void GreenCharacterKitchen::on_animation_event(const AnimationEvent& event) {
  voice_animation_event(game(), event);
}

void GreenCharacterKitchen::on_key_press(Key key) {
  // A desktop aid for placing things: it logs where the pet and the mouse are.
  if (key != Key::digit_2 || !game().is_desktop()) return;
  const Vec2 mouse = touch_point(game());
  dlog(game(), "pet " + as_text(x) + " " + as_text(y), "mouse " + as_text(mouse.x) + " " + as_text(mouse.y));
}

void GreenCharacterKitchen::describe(ValueMap& fields) const {
  fields["status"] = static_cast<double>(state.status);
  for (const NeedKind need : all_needs) fields[std::string(need_key(need))] = state.needs[need];
}

}  // namespace moss
