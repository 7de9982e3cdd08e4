#pragma once

#include <cstdint>
#include <ctime>
#include <limits>

#include "platform/clock.hpp"

// The game's own calendar, in 64-bit arithmetic, since the browser's time_t ends in January 2038.

namespace moss {

inline constexpr Timestamp seconds_per_day = 86400;

namespace calendar {

constexpr std::int64_t floor_div(std::int64_t number, std::int64_t divisor) {
  return number / divisor - (number % divisor < 0 ? 1 : 0);
}

/// Days from 1970-01-01 to a day of the Gregorian calendar. A month or a day beyond its range counts on.
constexpr std::int64_t days_from_date(std::int64_t year, std::int64_t month, std::int64_t day) {
  year += floor_div(month - 1, 12);
  month -= 12 * floor_div(month - 1, 12);
  // From March on, so that the leap day comes last in a year.
  if (month <= 2) --year;
  const std::int64_t era = floor_div(year, 400);
  const std::int64_t year_of_era = year - era * 400;
  const std::int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

struct Date {
  std::int64_t year;
  int month;
  int day;
};

constexpr Date date_of_day(std::int64_t days) {
  days += 719468;
  const std::int64_t era = floor_div(days, 146097);
  const std::int64_t day_of_era = days - era * 146097;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t march_based_month = (5 * day_of_year + 2) / 153;
  const auto day = static_cast<int>(day_of_year - (153 * march_based_month + 2) / 5 + 1);
  const auto month = static_cast<int>(march_based_month < 10 ? march_based_month + 3 : march_based_month - 9);
  return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace calendar

/// The date in UTC; 1970-01-01 for a moment whose year is beyond a DateTime.
constexpr DateTime to_utc(Timestamp moment) {
  const std::int64_t days = calendar::floor_div(moment, seconds_per_day);
  const auto second_of_day = static_cast<int>(moment - days * seconds_per_day);
  const calendar::Date date = calendar::date_of_day(days);
  if (date.year < std::numeric_limits<int>::min() || date.year > std::numeric_limits<int>::max()) return {};
  return {static_cast<int>(date.year), date.month,        date.day, second_of_day / 3600,
          second_of_day / 60 % 60,     second_of_day % 60};
}

/// A part beyond its range counts on, as 24:00 is midnight of the next day.
constexpr Timestamp from_utc(const DateTime& date) {
  return calendar::days_from_date(date.year, date.month, date.day) * seconds_per_day + date.hour * 3600LL +
         date.minute * 60LL + date.second;
}

/// 0 for Sunday.
constexpr int weekday_of(Timestamp moment) {
  const std::int64_t days = calendar::floor_div(moment, seconds_per_day);
  return static_cast<int>(days - 7 * calendar::floor_div(days + 4, 7) + 4);
}

static_assert(sizeof(Timestamp) == 8);
static_assert(from_utc({2038, 1, 19, 3, 14, 8}) == 2147483648LL, "the first second past 32 bits");
static_assert(from_utc({2106, 2, 7, 6, 28, 16}) == 4294967296LL);
static_assert(to_utc(253402300799LL) == DateTime{9999, 12, 31, 23, 59, 59});
static_assert(to_utc(-1) == DateTime{1969, 12, 31, 23, 59, 59});
static_assert(from_utc({2024, 2, 30, 0, 0, 0}) == from_utc({2024, 3, 1, 0, 0, 0}));
static_assert(weekday_of(0) == 4 && weekday_of(from_utc({2040, 1, 1, 0, 0, 0})) == 0);

DateTime to_date_time(const std::tm& fields);

/// The same moment of a year whole 28-year cycles away that lies from `earliest` to `latest`; the moment
/// itself when it does. From 1901 to 2099 the weekdays and leap years of such years fall the same; beyond,
/// the day may slip by one or two at each century that has no leap day.
Timestamp same_time_of_year_within(Timestamp moment, Timestamp earliest, Timestamp latest);

/// How far the device's local time is ahead of UTC at the moment, as its system says. A system whose time_t
/// cannot hold the moment is asked about the same time of a year that it can hold.
Timestamp local_utc_offset(Timestamp moment);

}  // namespace moss
