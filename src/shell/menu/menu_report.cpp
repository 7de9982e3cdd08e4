/*
 * Sends the main menu's entry and exit events. In each run the first of either kind goes under
 * session_start and the later ones under main_menu, which first_time_in_run decides by a run
 * number stored under a key of its own for each kind.
 */
#include "shell/menu/menu_report.hpp"

#include "core/analytics/send_event.hpp"

namespace moss {

namespace {

/// Stores the run's number under the key, and says whether another was there.
bool first_time_in_run(Game& game, std::string_view key) {
  const double run = ud_get(game, "run", 0);
  // With run 7 and a stored 6, it stores 7 and returns true; the next call finds 7 and returns
  // false.
  if (ud_get(game, key) == Value(run)) return false;
  ud_set(game, key, run);
  return true;
}

std::string_view entry_source(const Globals& globals) {
  if (globals.room_pre == rm_dlg) return globals.rm_dlg_name;
  if (globals.room_pre == rm_rc) return "settings";
  if (globals.room_pre == rm_house) return "game";
  if (globals.room_pre == rm_dev_menu) return "Vessamar";
  return "null";
}

}  // namespace

void report_menu_entry(Game& game) {
  if (first_time_in_run(game, "mm_rnc_anl_num_enter")) {
    send_topic_event(game, "session_start", "main_menu", "enter");
  } else {
    send_topic_event(game, "main_menu", "enter", entry_source(game.globals));
  }
}

void report_menu_exit(Game& game, std::string_view button, std::string_view destination) {
  // The flag is tested first, so an exit made while it is set leaves the key untouched and does
  // not use up the run's first exit.
  if (!game.globals.anal_egg_bulo && first_time_in_run(game, "mm_rnc_anl_num_exit")) {
    send_topic_event(game, "session_start", "main_menu", "first_exit_" + std::string(button));
  } else {
    send_topic_event(game, "main_menu", "exit", destination);
  }
}

}  // namespace moss
