#include "platform/time/calendar.hpp"

namespace moss {
namespace {

constexpr int first_tm_year = 1900;

}  // namespace

DateTime to_date_time(const std::tm& fields) {
  return {fields.tm_year + first_tm_year,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec};
}

std::tm to_tm(const DateTime& date) {
  return {.tm_sec = date.second,
          .tm_min = date.minute,
          .tm_hour = date.hour,
          .tm_mday = date.day,
          .tm_mon = date.month - 1,
          .tm_year = date.year - first_tm_year,
          .tm_isdst = -1};
}

DateTime to_utc(Timestamp moment) {
  std::tm fields{};
  const auto seconds = static_cast<std::time_t>(moment);  // Of 32 bits in the browser.
  return ::gmtime_r(&seconds, &fields) ? to_date_time(fields) : DateTime{};
}

Timestamp from_utc(const DateTime& date) {
  std::tm fields = to_tm(date);
  return ::timegm(&fields);
}

}  // namespace moss
