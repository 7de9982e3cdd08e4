/*
 * Lets several fingers and a keyboard loose on the game. Before each step every finger may begin,
 * carry on or end its gesture, and then keys and mishaps get their chance. A mood lasts for a
 * number of steps and rules how many fingers play, how long they hesitate and whether keys and
 * mishaps come at all. A gesture sits in its finger's slot from touch down to touch up and keeps
 * its place in window pixels, since the room may scroll beneath it.
 */
#include "stress/play/toddler.hpp"

#include "core/buttons/btn.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/util/utilities.hpp"
#include "pet_home/house/drop_targets.hpp"
#include "pet_home/kitchen/food_on_plate.hpp"
#include "pet_home/kitchen/green_character_kitchen.hpp"
#include "pet_home/pet/green_character.hpp"
#include "stress/play/mishaps.hpp"
#include "stress/play/reach.hpp"

namespace moss {
namespace {

// These four are odds and not fixed intervals: each step has a chance of one in that number,
// whatever happened in the steps before.
constexpr int steps_between_drawn = 60;
constexpr int steps_between_mishaps = 40;
constexpr int steps_between_back_keys = 60;
constexpr int steps_between_developer_keys = 50;

}  // namespace

void Toddler::play(int steps) {
  // The slots start empty, so a finger left down by an earlier call is no longer followed here;
  // GrownUp lets go of everything before its own moves.
  gestures_ = {};
  // Steps in an absorbed mood are not charged to the bout, so a race begun near its end can still
  // be played out. The mood's own steps_left bounds each such stretch.
  for (int left = steps; left > 0; left -= mood_.absorbed ? 0 : 1) {
    if (mood_.steps_left-- <= 0 || (mood_.absorbed && tablet_.world().exists<Dlg>())) change_mood();
    for (int finger = 0; finger < touch_count; ++finger) use_finger(finger);
    use_keys();
    if (mood_.eventful && dice_.one_in(steps_between_mishaps)) cause_mishap(tablet_, dice_);
    tablet_.game().screen.shown = dice_.one_in(steps_between_drawn);
    tablet_.step();
  }
  // Whoever plays next then steps without the cost of drawing.
  tablet_.game().screen.shown = false;
}

void Toddler::potter(int steps) {
  // play looks at steps_left before it takes one off, and changes the mood at 0 or less. With 3
  // steps it finds 3, 2 and 1, so this calm mood lasts to the end.
  mood_ = {.restless = false, .eventful = false, .steps_left = steps};
  play(steps);
}

void Toddler::change_mood() {
  mood_ = {.fingers = dice_.choose({1, 1, 2, 3, 5, 5}),
           .hesitation = dice_.choose({1, 3, 10, 30, 100}),
           .restless = dice_.one_in(3),
           .eventful = dice_.one_in(2),
           .steps_left = dice_.integer(seconds(1), seconds(20))};
  const World& world = tablet_.world();
  // Half the time in a race or a painting, with no dialog in the way, the player becomes absorbed;
  // otherwise the mood stays as drawn.
  if (!equals_to_oneof(world.room(), rm_race, rm_painting) || world.exists<Dlg>() || dice_.one_in(2)) return;
  // Long enough to finish or lose a race, or to fill a picture.
  mood_.absorbed = true;
  // A back key or a mishap could cut the race or the picture short.
  mood_.restless = mood_.eventful = false;
  mood_.steps_left = seconds(world.room() == rm_race ? 120 : 15);
}

void Toddler::use_finger(int finger) {
  std::optional<Gesture>& gesture = gestures_[finger];
  // Only a new gesture asks for the mood's number of fingers. One begun in an earlier mood with
  // more fingers is still carried to its end.
  if (!gesture && finger < mood_.fingers && dice_.one_in(mood_.hesitation)) {
    gesture = plan_gesture();
    tablet_.touch_down(finger, tablet_.game().screen.to_room(gesture->pixel));
  } else if (gesture && !advance(*gesture, finger)) {
    gesture.reset();
    tablet_.touch_up(finger);
  }
}

Toddler::Gesture Toddler::plan_gesture() {
  const std::vector<const MtObj*> things = things_in_reach();
  // An absorbed player goes for a thing whenever one is in reach, others three times in four. The
  // rest are blind touches or strokes.
  if (!things.empty() && (mood_.absorbed || !dice_.one_in(4))) {
    const auto* pet = tablet_.world().first<GreenCharacter>();
    // The list holds no null, so finding the pet in it also proves that the pointer can be
    // dereferenced below.
    const bool wants_pet = std::ranges::count(things, pet) > 0 && dice_.one_in(4);
    return plan_touch_of(wants_pet ? *pet : *dice_.pick(things));
  }
  // A little beyond the view lie the black bars of an odd window.
  const Rect glass = tablet_.view().grown(20);
  Gesture gesture{tablet_.game().screen.to_window(dice_.point_in(glass))};
  if (dice_.one_in(2)) gesture.goal = dice_.point_in(glass);
  gesture.speed = dice_.real(5, 150);
  gesture.steps_left = dice_.choose({0, 2, 10, 40});
  return gesture;
}

Toddler::Gesture Toddler::plan_touch_of(const MtObj& object) {
  // Not empty, because things_in_reach keeps only objects that show in the view.
  const Rect area = object.bbox().cropped(tablet_.view());
  Gesture gesture{tablet_.game().screen.to_window(dice_.one_in(3) ? area.centre() : dice_.point_in(area))};
  gesture.speed = dice_.real(20, 120);
  gesture.steps_left = dice_.choose({0, 0, 1, 3, 12});

  if (dynamic_cast<const GreenCharacter*>(&object)) {
    const auto furniture = static_cast<Furniture>(dice_.integer(0, static_cast<int>(Furniture::bath)));
    gesture.goal = drop_point(tablet_.world(), furniture);
  } else if (dynamic_cast<const FoodOnPlate*>(&object) && dice_.one_in(2)) {
    gesture.goal = dice_.point_in(GreenCharacterKitchen::mouth);
  }
  // A drag to a goal needs more time than the short hold drawn above; advance ends it sooner on
  // arrival.
  if (gesture.goal) gesture.steps_left = seconds(6);
  return gesture;
}

/// False when the gesture is over.
bool Toddler::advance(Gesture& gesture, int finger) {
  // With steps_left at 0 the finger stays down for a single step, which makes a tap.
  if (gesture.steps_left-- <= 0) return false;
  if (!gesture.goal) return true;
  const Screen& screen = tablet_.game().screen;
  const Vec2 from = screen.to_room(gesture.pixel);
  // Measured to the goal and not to the aim inside the view. While the goal lies outside, the
  // finger stays down at the edge, where holding the pet scrolls the house.
  if (point_distance(from, *gesture.goal) < 1) return false;

  const Vec2 aim = nearest_in_view(tablet_.view(), *gesture.goal);
  // The share of the way for this step. At speed 50 with 200 to go it is a quarter; with 30 to go
  // the divisor is 50, the share is 1 and the finger lands on the aim. The divisor cannot be zero
  // even when the finger is already there.
  const Vec2 to = approach(from, aim, gesture.speed / std::max(point_distance(from, aim), gesture.speed));
  gesture.pixel = screen.to_window(to);
  tablet_.touch_move(finger, to);
  return true;
}

std::vector<const MtObj*> Toddler::things_in_reach() {
  std::vector<const MtObj*> things;
  for (const MtObj& object : tablet_.world().all<MtObj>()) {
    // What tracks the back key leads out of a room or dialog, so only a restless player touches
    // it. An absorbed one leaves all buttons alone.
    if (!object.mt_enable || (object.track_back_key && !mood_.restless)) continue;
    if (mood_.absorbed && dynamic_cast<const Btn*>(&object)) continue;
    if (object.bbox().cropped(tablet_.view()).has_area()) things.push_back(&object);
  }
  return things;
}

void Toddler::use_keys() {
  if (!mood_.restless) return;
  if (dice_.one_in(steps_between_back_keys)) {
    tablet_.key_down(Key::back);
    tablet_.key_up(Key::back);
  }
  if (!dice_.one_in(steps_between_developer_keys)) return;
  // Also on a phone, where they must do nothing.
  const auto key = dice_.one_in(2) ? dice_.choose({Key::shift, Key::shift, Key::tab, Key::keypad_plus})
                                   : static_cast<Key>(dice_.integer(0, key_count - 1));
  Input& input = tablet_.session().input();
  // Shift and Alt stay down over later steps, so that they can combine with other keys, and go up
  // when the same key is drawn again. The others are released at once.
  if (input.held(key)) return tablet_.key_up(key);
  tablet_.key_down(key);
  if (key != Key::shift && key != Key::alt) tablet_.key_up(key);
  input.type(dice_.choose({"", "7", "999999999999", "-", "x"}));
  input.turn_wheel(dice_.integer(-3, 3));
}

}  // namespace moss
