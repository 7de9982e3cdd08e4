/*
 * Runs one lesson at a time, driven by two alarms. The first sets up the open step: it leaves the
 * pet a single need, hangs the arrow and starts the second, which shows the drag hand and is set
 * again when that hand calls back. A running action then reports here from start to finish, and
 * pass stores the checkpoint and sets the first alarm for the next lesson.
 */
#include "pet_home/tutorial/pet_tutorial.hpp"

#include <fmt/format.h>

#include "core/data/tuning.hpp"
#include "core/hints/hnd.hpp"
#include "pet_home/action_events.hpp"
#include "pet_home/house/drop_targets.hpp"
#include "pet_home/needs/need_tuning.hpp"
#include "pet_home/tutorial/house_hints.hpp"
#include "pet_home/tutorial/tutorial_steps.hpp"

namespace moss {
namespace {

/// Seconds until the very first hint.
constexpr double feeding_hint_delay = 1;
constexpr int longest_delay = 9999;

// Both ends are clamped, so a negative tuning value becomes 0 and a huge one stops at 9999 steps.
int delay_steps(double delay_seconds) {
  return std::clamp(seconds(delay_seconds), 0, longest_delay);
}

/// A hint that is due at once comes in the next step; a timer of no steps would never ring.
int hint_steps(double delay_seconds) {
  return std::max(delay_steps(delay_seconds), 1);
}

}  // namespace

void PetTutorial::set_up() {
  Game& game = pet_.game();
  const CharTutorialStep* step = open_step(game);
  if (!step) return;

  // An action that was left half done keeps its progress. The feeding starts over.
  const bool is_feeding = step->need == NeedKind::hunger;
  // Read before all needs are cleared in the next statement. A toilet need left at 40 stays 40,
  // while one at 0 is raised to its maximum so that the pet has something to want.
  const double left = is_feeding ? 0 : pet_.needs[step->need];
  pet_.needs = {};
  pet_.needs[step->need] = at_most(left, 0) ? need_max(game, step->need) : left;

  hint_after(is_feeding ? feeding_hint_delay : tuning(*step, "_timer_first_help"));
  const DecorForDnd* target = find_drop_target(game.world, step->target);
  // Nothing would dismiss an arrow over an action that has begun already.
  if (target && pet_.status != step->status) point_only_at(*target, pet_);
}

void PetTutorial::hint_after(double delay_seconds) {
  hint_.set(hint_steps(delay_seconds));
}

void PetTutorial::repeat_hint_later() {
  if (const CharTutorialStep* step = open_step(pet_.game())) hint_after(tuning(*step, "_timer_repeat_help"));
}

// Both calls are needed: the first removes a hand already on the screen, the second keeps the
// pending alarm from bringing another.
void PetTutorial::stop_hints() {
  cancel_hint_hands(pet_.game());
  hint_.cancel();
}

void PetTutorial::hint() {
  // A held pet only postpones the hint. During an action the method returns without setting the
  // alarm, so hints stay quiet until repeat_hint_later or a new set-up starts them again.
  if (pet_.status == CharStatus::held) return repeat_hint_later();
  cancel_hint_hands(pet_.game());
  const CharTutorialStep* step = open_step(pet_.game());
  if (!step || !is_idle_or_walking(pet_.status)) return;
  show_pet_drag(pet_, step->hand_end).callback_ev = {pet_, [this](GreenCharacter&) { repeat_hint_later(); }};
}

bool PetTutorial::allows(const PetAction& action) const {
  if (is_tutor_compl(pet_.game())) return true;
  return teaches(action) && is_done(pet_.game(), *step_before(*step_teaching(action.status)));
}

bool PetTutorial::teaches(const PetAction& action) const {
  const CharTutorialStep* step = step_teaching(action.status);
  return step && !is_done(pet_.game(), *step);
}

void PetTutorial::on_action_start(const PetAction& action) const {
  send_step_event(action, "_start");
}

void PetTutorial::on_action_set_up(const PetAction& action) const {
  if (step_teaching(action.status)) dismiss_help_arrows(pet_.game());
}

void PetTutorial::hurry(const PetAction& action) const {
  if (!teaches(action)) return;
  const double max = need_max(pet_.game(), action.serves);
  const double steps = tuning(*step_teaching(action.status), "_tutor_process_time") * room_speed;
  // Less than one a step would be rounded away, and the action would never end.
  const double fall = std::max(max / std::max(steps, 1.0), 1.0);
  pet_.needs[action.serves] = changed_need(pet_.needs[action.serves], -fall, max);
}

void PetTutorial::on_need_served(const PetAction& action) const {
  send_step_event(action, "_finish");
}

void PetTutorial::pass(const PetAction& action) {
  const CharTutorialStep* step = step_teaching(action.status);
  if (!step) return;
  // Must be stored before the alarm rings, since set_up asks for the first step not yet done and
  // would otherwise repeat this one.
  ud_set_bol(pet_.game(), step->checkpoint);
  if (const CharTutorialStep* next = step_after(*step)) {
    // The added 1 lets a delay of 0 still ring, in the next step.
    set_up_.set(1 + delay_steps(sv_get(pet_.game(), fmt::format("timer_start_{}_tutor", next->name))));
  }
}

double PetTutorial::tuning(const CharTutorialStep& step, std::string_view suffix) const {
  return sv_get(pet_.game(), std::string(step.name).append(suffix));
}

void PetTutorial::send_step_event(const PetAction& action, std::string_view suffix) const {
  if (const CharTutorialStep* step = step_teaching(action.status)) {
    send_tutorial_event_once(pet_.game(), std::string(step->name).append(suffix));
  }
}

}  // namespace moss
