/*
 * Plays toward a goal by polling: every 25 steps persist looks whether the goal is reached and,
 * unless the game is busy, makes one move chosen from what the world holds at that moment. The
 * moves keep no plan between them, so they can start from whatever room or dialog the game is in.
 * The moves of the tutorial fall back on those toward the house when the game is elsewhere. A goal
 * that outlasts its limit, or a house that fails its checks, ends in a Fault.
 */
#include "stress/play/grown_up.hpp"

#include <fmt/format.h>

#include "core/dialogs/dlg.hpp"
#include "core/dialogs/dlg_btn.hpp"
#include "core/rooms/room_change.hpp"
#include "core/rooms/swap_room.hpp"
#include "pet_home/kitchen/food_on_plate.hpp"
#include "pet_home/pet/green_character.hpp"
#include "pet_home/tutorial/tutorial_steps.hpp"
#include "services/ads/win_end.hpp"
#include "stress/play/reach.hpp"

namespace moss {
namespace {

/// Long enough for a button to act, and to listen again.
constexpr int steps_between_moves = 25;
// Both limits are in steps and count only the pauses in persist; the steps that a move takes
// itself, such as carrying the pet, come on top.
constexpr int longest_way_home = seconds(120);
constexpr int longest_tutorial = seconds(600);

/// The room with the dialogs and curtains that lie over it, for a complaint.
std::string situation(const Game& game) {
  std::string text(game.world.room().name);
  for (const Dlg& dialog : game.world.all<Dlg>()) text += fmt::format(", dialog \"{}\"", dialog.name);
  if (game.world.exists<WinEnd>()) text += ", curtain";
  for (const GreenCharacter& pet : game.world.all<GreenCharacter>()) {
    text += fmt::format(", pet at {:.0f} {:.0f} with status {} playing {}", pet.x, pet.y,
                        static_cast<int>(pet.status), pet.puppet.animation());
  }
  return text;
}

}  // namespace

void GrownUp::persist(std::string_view goal, int most_steps, const std::function<bool()>& reached,
                      const std::function<void()>& move) {
  // Whoever played before may have left fingers or keys down. They are released, and the game gets
  // one pause to react before the first look.
  tablet_.let_go();
  tablet_.step(steps_between_moves);
  for (int waited = 0; !reached(); waited += steps_between_moves) {
    // Tested after the goal, so a goal reached in the last pause still counts. A limit of 100
    // would allow moves at 0, 25, 50, 75 and 100, and throw at 125.
    if (waited > most_steps) {
      throw Fault(fmt::format("the player cannot {}: stuck in {}", goal, situation(tablet_.game())));
    }
    if (!is_busy()) move();
    tablet_.step(steps_between_moves);
  }
}

void GrownUp::wait_out_start() {
  persist(
      "get past the logo", longest_way_home, [this] { return !is_busy(); }, [] {});
}

/// The game is on its way somewhere, and a player waits.
bool GrownUp::is_busy() {
  const World& world = tablet_.world();
  if (world.room() == rm_start || world.exists<FreeResTransition>() || world.exists<SwapRoom>()) return true;
  const AdDisplay* ads = tablet_.game().platform.ad_display;
  if (ads && ads->full_screen_ad()) return true;
  // With a dialog open the curtain does not count as busy, or persist would make no move and the
  // dialog would never be answered.
  return world.exists<WinEnd>() && !world.exists<Dlg>();
}

// The way home.

void GrownUp::go_to_house() {
  persist(
      "reach the house", longest_way_home, [this] { return is_at_home(); }, [this] { move_toward_house(); });
  check_home();
}

bool GrownUp::is_at_home() {
  const World& world = tablet_.world();
  // A button still in its animation may yet act and lead out of the house, so it puts off the
  // arrival.
  const bool is_pressing = world.find<Btn>(std::mem_fn(&Btn::is_animating));
  return world.room() == rm_house && !is_busy() && !is_pressing && !world.exists<Dlg>();
}

void GrownUp::check_home() {
  const Game& game = tablet_.game();
  if (game.audio.is_paused()) throw Fault("the house is silent: audio is still paused");
  if (game.world.has_parked_room()) throw Fault("a room has been left parked");
  if (game.world.is_room_persistent()) throw Fault("the house has been left persistent");
  if (!game.screen.draws_application_surface) throw Fault("the screen is no longer drawn");
  for (const std::string_view name : {"NewGreenCharacter", "BtnHome", "MtCameraControllerMainRoom"}) {
    // A missing object gives null, which dynamic_cast passes on, so an absent object, one that is
    // no MtObj and one that is switched off all end in the same complaint.
    const auto* object = dynamic_cast<const MtObj*>(find(name));
    if (!object || !object->mt_enable) throw Fault(fmt::format("{} takes no touch", name));
  }
}

// Makes one move per call. A dialog comes before the room, since it can lie over any of them. In
// the house without a dialog nothing is done, and persist just waits until is_at_home holds.
void GrownUp::move_toward_house() {
  const RoomId room = tablet_.world().room();
  if (Dlg* dialog = tablet_.world().frontmost<Dlg>()) {
    // The dialog may be gone after the pause, so the handle is asked and not the reference. One
    // that is still there on a desktop may be in layout mode, which is then switched for the next
    // try.
    const Handle<Dlg> tried(*dialog);
    leave_dialog(*dialog);
    tablet_.step(steps_between_moves);
    if (tried && tablet_.game().is_desktop()) toggle_layout_mode();
  } else if (room == rm_age_input) {
    pass_age_gate();
  } else if (room == rm_hatching) {
    tablet_.tap(screen_centre);
  } else if (room == rm_menu) {
    tap(find("MmBtnPlay"));
  } else if (room != rm_house) {
    take_way_back();
  }
}

// Takes the first way out that it finds: a button whose ind contains "home", then "restart_lose",
// then "close"; after these the dialog's ist; then, if the dialog does not track the back key, a
// button that does. The last resort is a tap just inside the top left corner of the view.
void GrownUp::leave_dialog(const Dlg& dialog) {
  const auto button_like = [&](std::string_view part) {
    return tablet_.world().find<DlgBtn>([&](const DlgBtn& button) {
      return dialog.owns(button) && button.ind.find(part) != std::string::npos;
    });
  };
  for (const std::string_view way_out : {"home", "restart_lose", "close"}) {
    if (const DlgBtn* button = button_like(way_out)) return tap(button);
  }
  if (dialog.ist) return tap(dialog.ist.get());
  if (!dialog.track_back_key) return take_way_back();
  tablet_.tap(nearest_in_view(tablet_.view(), tablet_.view().top_left()));
}

/// In the developers' layout mode a dialog's buttons do nothing.
void GrownUp::toggle_layout_mode() {
  tablet_.key_down(Key::tab);
  tablet_.key_up(Key::tab);
}

// Looks afresh at each call: without the list it taps the confirm button, and with it picks the
// row 80 units below the list's origin and gives the list two seconds before it presses on.
void GrownUp::pass_age_gate() {
  const Instance* list = find("AgeInputList");
  if (!list) return tap(find("AgeInputConfirm"));
  constexpr Vec2 next_row{0, 80};
  tablet_.tap(list->position() + next_row);
  tablet_.step(seconds(2));
  tap(find("AgeInputBtn"));
}

/// Taps the button that does what the back key would.
void GrownUp::take_way_back() {
  // The lowest depth lies in front, so that button wins among several. With none at all tap gets
  // null, and the move is simply tried again after the next pause.
  const Btn* front = nullptr;
  for (const Btn& button : tablet_.world().all<Btn>()) {
    if (button.track_back_key && (!front || button.depth < front->depth)) front = &button;
  }
  tap(front);
}

// The tutorial.

void GrownUp::finish_tutorial() {
  persist(
      "finish the tutorial", longest_tutorial, [this] { return is_tutor_compl(tablet_.game()); },
      [this] { move_in_tutorial(); });
  // The goal above says nothing of where the game is, and this also runs the checks of the house.
  go_to_house();
}

void GrownUp::move_in_tutorial() {
  World& world = tablet_.world();
  // There is an open step to dereference because persist moves only while is_tutor_compl is false.
  const CharTutorialStep& lesson = *open_step(tablet_.game());
  // Only the lesson at the table is done in the kitchen; during any other the kitchen is left like
  // any other room.
  if (world.room() == rm_house_kitchen && lesson.target == Furniture::table) {
    return tap(world.find<FoodOnPlate>(std::mem_fn(&FoodOnPlate::mt_enable)));
  }
  if (!is_at_home()) return move_toward_house();
  GreenCharacter& pet = *world.first<GreenCharacter>();
  if (!is_idle_or_walking(pet.status)) return;
  // carry_pet puts its finger down on the pet, so a pet out of view is first brought in by
  // swiping.
  if (!tablet_.view().contains(pet.bbox().centre())) return swipe_toward(pet.x);
  carry_pet(pet, lesson.target);
}

void GrownUp::carry_pet(GreenCharacter& pet, Furniture furniture) {
  const Handle<GreenCharacter> carried(pet);
  const Vec2 goal = drop_point(tablet_.world(), furniture);
  tablet_.touch_down(0, pet.bbox().centre());
  tablet_.step();
  // Ends when the pet is gone, its md no longer holds, it is within 10 units of the goal sideways,
  // or ten seconds are over. The finger's point is worked out anew each step, because the view
  // scrolls while the finger waits at its edge. The finger is lifted in each of these cases.
  for (int left = seconds(10); left > 0 && carried && carried->md && std::abs(carried->x - goal.x) > 10;
       --left) {
    tablet_.touch_move(0, nearest_in_view(tablet_.view(), goal));
    tablet_.step();
  }
  tablet_.touch_up(0);
}

void GrownUp::swipe_toward(double x) {
  const Vec2 start = tablet_.view().centre();
  // The house follows the finger, so a pet on the left is brought in by pulling to the right. The
  // centre is read again for each of the ten moves, since points are in room units and the view
  // shifts under the finger.
  const double pull = x < start.x ? 300 : -300;
  tablet_.touch_down(0, start);
  for (int done = 0; done < 10; ++done) {
    tablet_.step();
    tablet_.touch_move(0, tablet_.view().centre() + Vec2{pull, 0});
  }
  tablet_.touch_up(0);
}

const Instance* GrownUp::find(std::string_view type_name) {
  const Instance* newest = nullptr;
  for (const Instance& instance : tablet_.world().all()) {
    if (instance.type_name() == type_name) newest = &instance;
  }
  return newest;
}

// Null is ignored, which lets callers pass on the result of a search unchecked. An instance partly
// or wholly out of view is tapped at the nearest point inside it.
void GrownUp::tap(const Instance* instance) {
  if (instance) tablet_.tap(nearest_in_view(tablet_.view(), instance->bbox().centre()));
}

}  // namespace moss
