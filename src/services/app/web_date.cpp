/*
 * Parses the day, month and year out of a web "Date" header. The weekday is skipped up to the
 * comma, then take_word cuts off one word after another, and a word that fails its check makes the
 * whole result empty.
 */
#include "services/app/web_date.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/util/utilities.hpp"

namespace moss {
namespace {

/// Takes the text up to the next space, and that space, off the front.
std::string_view take_word(std::string_view& text) {
  // Without a space, find returns npos and substr takes all that is left.
  const std::string_view word = text.substr(0, text.find(' '));
  // The min guards the last word: for "GMT" it removes 3 characters, not 4.
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

std::optional<int> whole_number(std::string_view word) {
  int number = 0;
  const char* const last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, number);
  // Requiring `end` to reach the end rejects "12a". An empty word fails through `error`, and the
  // minus sign, which from_chars accepts, is refused separately.
  if (error != std::errc{} || end != last || word.starts_with('-')) return std::nullopt;
  return number;
}

std::optional<int> month_number(std::string_view word) {
  constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int index = array_find(months, word);
  return index < 0 ? std::nullopt : std::optional(index + 1);
}

}  // namespace

std::optional<WebDate> parse_web_date(std::string_view header) {
  const std::size_t comma = header.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  header.remove_prefix(comma + 1);
  if (header.starts_with(' ')) header.remove_prefix(1);

  // The order of these calls matters, as each consumes its word: "06 Dec 2001 10:49:15 GMT" gives
  // 6, 12 and 2001, and the time is left unread.
  const std::optional<int> day = whole_number(take_word(header));
  const std::optional<int> month = month_number(take_word(header));
  const std::optional<int> year = whole_number(take_word(header));
  if (!day || !month || !year) return std::nullopt;
  return WebDate{*day, *month, *year};
}

}  // namespace moss
