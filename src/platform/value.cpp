/*
 * Looks up typed values in maps and converts between numbers and text. Failed lookups and
 * unreadable numbers give an empty optional and do not throw.
 */
#include "platform/value.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/ascii.hpp"

namespace moss {
namespace {

template <typename Kind>
std::optional<Kind> find(const ValueMap& map, std::string_view key) {
  const auto entry = map.find(key);
  if (entry == map.end()) return std::nullopt;
  // get_if gives null when the value is of the other kind, so a text "5" is not found as a number.
  const auto* value = std::get_if<Kind>(&entry->second);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

std::optional<double> find_number(const ValueMap& map, std::string_view key) {
  return find<double>(map, key);
}

std::optional<std::string> find_text(const ValueMap& map, std::string_view key) {
  return find<std::string>(map, key);
}

std::string to_text(double number) {
  if (number == 0) return "0";  // Never "-0".
  // 3.0 becomes "3" and 0.5 becomes "0.5".
  return number == std::trunc(number) ? fmt::format("{:.0f}", number) : fmt::format("{}", number);
}

std::string to_text(const Value& value) {
  const auto* number = std::get_if<double>(&value);
  return number ? to_text(*number) : std::get<std::string>(value);
}

std::optional<double> parse_number(std::string_view text) {
  text = trim_blanks(text);
  // from_chars accepts no leading plus, so "+5" loses it. "+-5" keeps its plus and is therefore
  // refused, where dropping it would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up, which refuses "12px". from_chars also reads "inf" and "nan",
  // so these are refused here.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

int to_int(double number) {
  if (std::isnan(number)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamping comes before the cast, because casting a double beyond the range of int is undefined:
  // 3e9 gives 2147483647. NaN would pass through the clamp, hence the check above.
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace moss
