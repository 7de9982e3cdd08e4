#pragma once

#include <optional>
#include <string_view>

namespace moss {

/// A day of the web server's calendar, which the player cannot set.
struct WebDate {
  int day = 1;
  int month = 1;
  int year = 1970;

  friend bool operator==(const WebDate&, const WebDate&) = default;
};

/// Reads a "Date" header such as "Thu, 06 Dec 2001 10:49:15 GMT". None for any other text.
std::optional<WebDate> parse_web_date(std::string_view header);

constexpr bool is_christmas_season(WebDate date) {
  return date.month == 12 || (date.month == 1 && date.day <= 7);
}

}  // namespace moss
