/*
 * Reads a command word by word from a view that shrinks from the left. The view owns no text, so
 * the line must outlive the Words. All reads go through take, which keeps blanks off both ends of
 * what is left.
 */
#include "app/protocol/words.hpp"

#include <fmt/format.h>

#include "platform/ascii.hpp"
#include "platform/value.hpp"

namespace moss {

Words::Words(std::string_view line) : left_(trim_blanks(line)) {}

std::string Words::next() {
  // For the last word the search gives npos, and substr then takes all that is left.
  return take(left_.find_first_of(" \t"));
}

double Words::number() {
  const std::string word = next();
  if (const auto number = parse_number(word)) return *number;
  throw BadCommand(fmt::format("'{}' is not a number", word));
}

int Words::whole_number(int least, int most) {
  const double given = number();
  const int whole = to_int(given);
  // The comparison refuses fractions: no int equals 2.5.
  if (whole == given && whole >= least && whole <= most) return whole;
  throw BadCommand(fmt::format("{} is not a whole number from {} to {}", given, least, most));
}

std::string Words::rest() {
  return take(left_.size());
}

void Words::expect_end() const {
  if (!left_.empty()) throw BadCommand(fmt::format("'{}' is too much", left_));
}

std::string Words::take(std::size_t length) {
  if (left_.empty()) throw BadCommand("the command is incomplete");
  std::string taken(left_.substr(0, length));
  left_ = trim_blanks(left_.substr(taken.size()));
  return taken;
}

}  // namespace moss
