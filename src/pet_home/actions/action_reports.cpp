/*
 * Sends the analytics events of an action's start, success and cut under the action's name, while
 * a flag in the game's fields carries a rewarded skip over to the success that follows it.
 */
#include "pet_home/actions/action_reports.hpp"

#include <utility>

#include "pet_home/action_events.hpp"

namespace moss {
namespace {

struct SkipFields {
  bool reward_skip_process = false;
};

}  // namespace

void report_action_start(Game& game, const PetAction& action) {
  send_action_event(game, action.name, "start");
  count_action(game, action.name);
}

void report_action_success(Game& game, const PetAction& action) {
  // Reading the flag also clears it, so one video marks one success and the next full run counts
  // as full again.
  const bool skipped = std::exchange(game.fields<SkipFields>().reward_skip_process, false);
  send_action_event(game, action.name, "exit");
  send_action_event(game, action.name, "exit_success");
  send_action_event(game, action.name, skipped ? "exit_success_ad_skip" : "exit_success_full_action");
}

void report_action_cut(Game& game, const PetAction& action) {
  send_action_event(game, action.name, "exit");
  send_action_event(game, action.name, "exit_fail");
}

void note_rewarded_skip(Game& game) {
  game.fields<SkipFields>().reward_skip_process = true;
}

}  // namespace moss
