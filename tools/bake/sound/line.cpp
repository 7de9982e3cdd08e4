/*
 * Sorts the tokens of a recipe line into its name, its plain words and its options, and keeps
 * track of which have been asked for. All reading has to come before check_all_read, which rejects
 * whatever nobody wanted.
 */
#include "bake/sound/line.hpp"

#include <utility>

#include <fmt/format.h>

namespace moss::synth {

// Needs at least one token, the name.
Line::Line(std::string place, const std::vector<std::string>& tokens)
    : place_(std::move(place)), name_(tokens.front()) {
  for (auto token = tokens.begin() + 1; token != tokens.end(); ++token) {
    // Splits at the first equals sign, so a value may hold more of them.
    const std::size_t equals = token->find('=');
    if (equals == std::string::npos) {
      words_.push_back(*token);
      continue;
    }
    const std::string key = token->substr(0, equals);
    if (find_named(options_, key)) throw Mistake(fmt::format("{}= is given twice", key));
    options_.push_back({key, token->substr(equals + 1)});
  }
}

const std::vector<std::string>& Line::words(std::string_view what) const {
  if (words_.empty()) throw Mistake(fmt::format("{} needs {}", name_, what));
  words_read_ = true;
  return words_;
}

const std::string& Line::only_word(std::string_view what) const {
  // words() has already refused an empty list and marked the words as read.
  if (words(what).size() > 1) throw Mistake(fmt::format("{} takes only {}", name_, what));
  return words_.front();
}

// The view points into this line's own option, so it must not outlive the line.
std::optional<std::string_view> Line::text(std::string_view key) const {
  const Option* option = find_named(options_, key);
  if (!option) return std::nullopt;
  option->read = true;
  return option->value;
}

std::optional<double> Line::number(std::string_view key, Limits limits) const {
  const auto value = text(key);
  return value ? std::optional(parse_number(*value, limits)) : std::nullopt;
}

// Words are marked all together, but each option by itself; the first leftover is the one
// reported.
void Line::check_all_read() const {
  if (!words_.empty() && !words_read_) {
    throw Mistake(fmt::format("{} has no use for \"{}\"", name_, words_.front()));
  }
  for (const Option& option : options_) {
    if (!option.read) throw Mistake(fmt::format("{} has no use for {}=", name_, option.name));
  }
}

}  // namespace moss::synth
