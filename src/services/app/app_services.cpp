/*
 * Runs the app-wide services from three sources: room changes, messages and alarms. on_message
 * matches the web date reply by its request id, then remote config and resume messages by sender,
 * and hands the rest to apply_update_reply. Room entry picks the music, and in the menu it also
 * starts the update check. The gift is tested both after a remote config fetch and on entering the
 * menu or the house, since the date may arrive before or after either.
 */
#include "services/app/app_services.hpp"

#include <fmt/format.h>

#include "core/analytics/send_event.hpp"
#include "core/dialogs/dlg.hpp"
#include "services/app/app_globals.hpp"
#include "services/app/room_music.hpp"

namespace moss {
namespace {

constexpr std::string_view no_ads_flag = "no_ads_first_session_test";
/// Exists once the main menu has been entered with a network.
constexpr std::string_view entry_marker = "enter.txt";
constexpr int runs_between_ratings = 3;

int run_number(Game& game) {
  return to_int(ud_get(game, "run", 0));
}

void show_dialog_rate_us(const Game& game) {
  sd(game, "function show_dialog_rate_us() Disabled");
}

}  // namespace

void AppServices::on_create() {
  persistent = true;
  depth = -200;
  globals().room_pre = {};

  const Platform& platform = game().platform;
  request_id = platform.web.get(platform.settings.web_date);
  // On iOS the date has been requested by now, but the remote flag is not started and `noads`
  // keeps its default of false.
  if (platform.os == Os::ios) return;

  // Holds banners and interstitials back until read_no_ads_flag has decided.
  game().fields<AppGlobals>().noads = true;
  platform.remote_config.start(std::string(no_ads_flag) + ";1");
  read_flag_.set(2);
}

void AppServices::show_no_inet() {
  ins_dlg(game(), "no_inet");
}

void AppServices::on_message(const Message& message) {
  // A message without an id yields an empty optional, which equals no number.
  if (message.number("id") == request_id) {
    read_web_date(message);
  } else if (message.is_from("remote_config")) {
    if (message.number("fetch").value_or(0) != 0) {
      gift_.test_in(1);
      globals().remote_init = true;
    }
    // Reads the flag again whether or not the fetch brought anything, so a later answer replaces
    // the earlier decision.
    read_flag_.set(2);
  } else if (message.is_from("afterResume")) {
    sd(game(), "resume social");
  } else {
    apply_update_reply(game(), message);
  }
}

void AppServices::read_web_date(const Message& reply) {
  const std::optional<std::string> header = response_header(reply, "Date");
  if (!header) return dlog(game(), "Daily date get error!");
  const std::optional<WebDate> date = parse_web_date(*header);
  if (!date) return dlog(game(), "Daily gift error!\nNot a date: " + *header);

  gift_.daily_date = date;
  if (is_christmas_season(*date)) globals().xmas = true;
  dlog(game(), fmt::format("Daily date set [{}, {}, {}]", date->day, date->month, date->year));
}

void AppServices::read_no_ads_flag() {
  if (game().platform.os == Os::ios) return;
  const double flag = game().platform.remote_config.number(no_ads_flag);
  const bool is_first_run = run_number(game()) == 1;
  send_event(game(), is_first_run ? "Received_remote_first_launch" : "Received_remote", no_ads_flag, flag);

  // Both conditions are needed: in run 2 a flag of 1 still gives false, and ads may load.
  const bool noads = is_first_run && flag == 1;
  game().fields<AppGlobals>().noads = noads;
  sd(game(), noads ? "noads = 1" : "noads = 0");
}

void AppServices::on_room_start() {
  const RoomId room = world().room();
  play_room_music(game());
  if (room == rm_menu || room == rm_house) gift_.test_in(2);
  if (room != rm_menu) return;

  check_update_.set(update_check_delay);
  // The exchange clears the flag as it reads it, so later menu entries in this run skip the call.
  if (std::exchange(first_start, false)) on_first_menu_entry();
}

void AppServices::on_first_menu_entry() {
  // Runs 3, 6 and 9 qualify, and then only if the menu was reached from rm_start.
  if (run_number(game()) % runs_between_ratings == 0 && globals().room_pre == rm_start) ask_for_rating();

  const Platform& platform = game().platform;
  // Offline the marker is not written, so the next run tries again.
  if (!platform.storage.exists(entry_marker) && platform.device.is_online()) {
    read_flag_.set(1);
    platform.storage.write(entry_marker, "+");
  }
}

void AppServices::ask_for_rating() {
  if (game().platform.os == Os::ios) {
    game().platform.app_store.request_rating();
  } else if (ud_get(game(), "rate", 0) == 0) {
    show_dialog_rate_us(game());
  }
}

void AppServices::on_room_end() {
  // Passing through rm_free_res leaves `room_pre` naming the room before it.
  if (world().room() != rm_free_res) globals().room_pre = world().room();
}

}  // namespace moss
