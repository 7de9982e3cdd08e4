/*
 * Carries a trial's notes and counts over a pipe as lines of text, and gathers them again on the
 * reading side. Journal writes the entries and Record::add takes them apart, so both must agree on
 * the separator.
 */
#include "stress/journal.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace moss {
namespace {

// An entry is one line. A count is three fields between tabs, and a note has no tab.
constexpr char separator = '\t';
constexpr std::size_t notes_kept = 30;

// Tabs and line breaks become "?", so a text cannot split an entry or add a field. The byte is
// unsigned, so those above 127 stay.
std::string printable(std::string_view text) {
  std::string shown(text);
  std::ranges::replace_if(
      shown, [](unsigned char byte) { return byte < ' '; }, '?');
  return shown;
}

}  // namespace

void Journal::note(std::string_view action) const {
  pipe_.write(printable(action) + '\n');
}

void Journal::count(std::string_view heading, std::string_view name, std::int64_t times) const {
  // The heading goes in unchanged, so it must hold no tab or line break itself.
  pipe_.write(fmt::format("{1}{0}{2}{0}{3}\n", separator, heading, printable(name), times));
}

// "rooms", "rm_house" and "2" between tabs add 2 to tally["rooms"]["rm_house"], which starts at 0.
// A line without a tab joins the notes and pushes out the oldest beyond thirty.
void Record::add(std::string_view entry) {
  const std::size_t first = entry.find(separator);
  if (first == std::string_view::npos) {
    last_notes.emplace_back(entry);
    if (last_notes.size() > notes_kept) last_notes.pop_front();
    return;
  }
  const std::size_t last = entry.rfind(separator);
  const std::string heading(entry.substr(0, first));
  const std::string name(entry.substr(first + 1, last - first - 1));
  tally[heading][name] += std::stoll(std::string(entry.substr(last + 1)));
}

}  // namespace moss
