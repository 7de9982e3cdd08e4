/*
 * Decides when to ask the store for an update prompt and records the store's answers in `updMap`.
 * AppServices uses check_for_update and apply_update_reply, while Upd drives the flexible rule
 * with its own alarm and messages. Both paths share the same keys, so the limits depend on what
 * either has recorded.
 */
#include "services/app/update_prompts.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/data/get_setting.hpp"
#include "services/app/app_globals.hpp"

namespace moss {
namespace {

constexpr int no_prompt_priority = -4;
constexpr int most_flexible_prompts = 2;
constexpr double seconds_between_prompts = 2 * 24 * 60 * 60;

double state_of(const Game& game, std::string_view key) {
  return find_number(game.updMap, key).value_or(0);
}

double now(const Game& game) {
  return static_cast<double>(game.platform.clock.now());
}

/// Empty for a message from anyone but the store.
std::string update_event(const Message& message) {
  return message.is_from("Update") ? message.text("event") : "";
}

void apply_flexible_rule(Game& game) {
  // A missing key counts as 0, so with nothing recorded the first prompt is due at once. After
  // that more than 172,800 seconds must have passed, and counts of 0 and 1 allow a prompt while 2
  // does not.
  const bool is_due = state_of(game, "last_showFlex") + seconds_between_prompts < now(game) &&
                      state_of(game, "flexible_start") < most_flexible_prompts;
  if (is_due) game.platform.app_store.request_update(UpdatePrompt::flexible);
}

void count_flexible_prompt(Game& game) {
  // Called when the prompt is closed, not when it is requested, so a request that brings no such
  // answer uses up none of the allowed prompts.
  game.updMap["last_showFlex"] = now(game);
  game.updMap["flexible_start"] = state_of(game, "flexible_start") + 1;
  save_update_state(game);
}

void forget_flexible_prompts(Game& game) {
  const ValueMap fresh = new_update_state(game);
  // Takes just these two keys from a fresh state and leaves the others, such as "immediate_start",
  // as they are.
  for (const char* key : {"flexible_start", "last_showFlex"}) game.updMap[key] = fresh.at(key);
  save_update_state(game);
}

}  // namespace

void check_for_update(Game& game) {
  const int priority = game.fields<AppGlobals>().priority;
  if (priority == 0) {
    apply_flexible_rule(game);
  } else if (priority != no_prompt_priority) {
    const double immediate_start = state_of(game, "immediate_start");
    dlog(game, "imde start = " + to_text(immediate_start));
    // A value of 1 means the player has closed the immediate prompt; "Last_ver" sets it back to 0.
    if (immediate_start != 1) game.platform.app_store.request_update(UpdatePrompt::immediate);
  }
}

void apply_update_reply(Game& game, const Message& message) {
  const std::string event = update_event(message);
  if (event == "Immediate_close") {
    game.updMap["immediate_start"] = 1.0;
  } else if (event == "Flexible_close") {
    count_flexible_prompt(game);
  } else if (event == "Last_ver") {
    dlog(game, "last version!");
    // Set before the call below, so that its save covers this value as well.
    game.updMap["immediate_start"] = 0.0;
    forget_flexible_prompts(game);
  }
}

void Upd::on_create() {
  persistent = true;
  load_update_state(game());
  save_update_state(game());
}

void Upd::on_room_start() {
  if (world().room() == rm_menu) check_.set(update_check_delay);
}

void Upd::check() {
  apply_flexible_rule(game());
}

void Upd::on_message(const Message& message) {
  // For a message from another sender the event is empty and matches neither branch.
  const std::string event = update_event(message);
  if (event == "Flexible_close") {
    count_flexible_prompt(game());
  } else if (event == "Last_ver") {
    sd(game(), "UPDATE: last version!");
    forget_flexible_prompts(game());
  }
}

}  // namespace moss
