/*
 * Asks the system for the local offset from UTC. A moment outside the range of time_t is first
 * moved by whole 28-year cycles to one that the system can handle.
 */
#include "platform/time/calendar.hpp"

namespace moss {
namespace {

constexpr int first_tm_year = 1900;
// 28 years with 7 leap days are 10227 days, exactly 1461 weeks, so weekdays line up again.
constexpr Timestamp weekday_and_leap_year_cycle = 28 * 365 * seconds_per_day + 7 * seconds_per_day;

/// How many cycles it takes to bring a distance within reach.
Timestamp cycles_over(Timestamp distance) {
  // Rounds up: a distance of one second takes one cycle, and so does exactly one cycle, but a
  // second more takes two.
  return (distance + weekday_and_leap_year_cycle - 1) / weekday_and_leap_year_cycle;
}

}  // namespace

DateTime to_date_time(const std::tm& fields) {
  return {fields.tm_year + first_tm_year,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec};
}

// The range must span at least one cycle, or a moment brought below the latest may be moved out
// again by the second step.
Timestamp same_time_of_year_within(Timestamp moment, Timestamp earliest, Timestamp latest) {
  if (moment > latest) moment -= cycles_over(moment - latest) * weekday_and_leap_year_cycle;
  if (moment < earliest) moment += cycles_over(earliest - moment) * weekday_and_leap_year_cycle;
  return moment;
}

Timestamp local_utc_offset(Timestamp moment) {
  // A day's margin, for the system's own sums.
  constexpr auto latest = static_cast<Timestamp>(std::numeric_limits<std::time_t>::max()) - seconds_per_day;
  constexpr auto earliest = static_cast<Timestamp>(std::numeric_limits<std::time_t>::min()) + seconds_per_day;
  const Timestamp asked = same_time_of_year_within(moment, earliest, latest);
  std::tm fields{};
  const auto seconds = static_cast<std::time_t>(asked);
  // Reading the local fields as if they were UTC makes the difference the offset: 01:00 local at
  // 00:00 UTC gives 3600. If the system cannot convert, the offset is 0.
  return ::localtime_r(&seconds, &fields) ? from_utc(to_date_time(fields)) - asked : 0;
}

}  // namespace moss
