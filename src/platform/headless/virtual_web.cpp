/*
 * Answers web requests from inside the program: a reply is posted to the message queue at once,
 * and the caller gets the request's number to match it with. Both kinds of request draw on one
 * counter, so that their numbers do not clash.
 */
#include "platform/headless/virtual_web.hpp"

#include <fmt/format.h>

#include "platform/time/calendar.hpp"

namespace moss {
namespace {

/// As a "Date" header has it: "Thu, 06 Dec 2001 10:49:15 GMT".
std::string http_date(Timestamp moment) {
  constexpr const char* weekdays[]{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr const char* months[]{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const DateTime date = to_utc(moment);
  // Months count from 1 but the table from 0: month 12 reads entry 11, "Dec".
  return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", weekdays[weekday_of(moment)], date.day,
                     months[date.month - 1], date.year, date.hour, date.minute, date.second);
}

}  // namespace

int VirtualWeb::get(std::string_view /*address*/) {
  ++last_request_;
  const std::string date = http_date(clock_.now());
  messages_.post(device_.is_online() ? completed_reply(last_request_, {{"Date", date}})
                                     : failed_reply(last_request_));
  return last_request_;
}

int VirtualWeb::download(std::string_view /*address*/, std::string_view /*storage_path*/) {
  messages_.post(failed_reply(++last_request_));
  return last_request_;
}

}  // namespace moss
