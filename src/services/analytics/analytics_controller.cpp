/*
 * Turns room changes, ad callbacks and a repeating alarm into analytics events. The object is
 * persistent, so its counters run on from room to room. on_step counts the steps that on_room_end
 * later reports as time spent, and a visit to rm_free_res sends no room report. The ad callbacks
 * keep running totals and send them through report_counter.
 */
#include "services/analytics/analytics_controller.hpp"

#include <cmath>

#include "core/analytics/send_event.hpp"

namespace moss {
namespace {

constexpr int period = seconds(10);
constexpr double ms_per_minute = 60'000;

}  // namespace

void AnalyticsController::on_create() {
  persistent = true;
  tick_.set(period);
  send_event(game(), "new_session");
  send_event(game(), "session_numb", ud_get(game(), "run", 0));
  discovered_struct.load(game());
}

void AnalyticsController::tick() {
  send_event(game(), "session");
  send_event(game(), "10_counter", world().room().name);
  // Setting the alarm again here is what makes the two events repeat.
  tick_.set(period);
}

void AnalyticsController::on_step() {
  ++time_in_room;
  // The banner clock stands still while the banner is hidden, so 40 seconds of one showing and 20
  // of the next make a full minute.
  if (banner_vis && ++time_banner == seconds(60)) banner_show_time();
}

void AnalyticsController::on_room_start() {
  const RoomId room = world().room();
  if (room == rm_free_res) return;
  report_funnel("enter");
  ++visited_room_counter;
  if (!discovered_struct.check_discover(room.name)) discovered_struct.discover_room(game(), room.name);
}

void AnalyticsController::on_room_end() {
  const RoomId room = world().room();
  if (room == rm_free_res) return;
  // Rounds up to whole periods and clears the counter for the next room: one step gives 1, exactly
  // `period` steps give 1, one step more gives 2.
  const int started_periods = (std::exchange(time_in_room, 0) + period - 1) / period;
  send_event(game(), "user_flow", ud_get(game(), "run", 0), visited_room_counter, room.name, started_periods);
  report_funnel("end");
}

void AnalyticsController::report_funnel(std::string_view edge) {
  // The divisor is a double, so the fraction survives until ceil: 61,000 ms gives 2.
  const double started_minutes = std::ceil(game().platform.clock.running_ms() / ms_per_minute);
  send_event(game(), "funnel", world().room().name, edge, started_minutes);
}

void AnalyticsController::before_banner() {
  banner_vis = true;
  report_counter("before_banner", ++banner_count);
}

void AnalyticsController::after_banner() {
  banner_vis = false;
  report_counter("after_banner", banner_count);
}

void AnalyticsController::banner_show_time() {
  time_banner = 0;
  report_counter("banner_show_time", ++banner_minute);
}

void AnalyticsController::no_fill(std::string_view kind) {
  send_event(game(), "ads_counter", "no_fill", kind);
}

void AnalyticsController::report_counter(std::string_view counter, int value) {
  send_event(game(), "ads_counter", counter, value);
  send_event(game(), "ads_counter", counter, "tick");
}

}  // namespace moss
