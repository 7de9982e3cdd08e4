/*
 * Reads and edits layout tables as plain text, line by line, without interpreting them as a
 * script. The parser skips a line that does not yield a key and two numbers, and the editor
 * touches a single line, so the rest of the source survives a save unchanged.
 */
#include "core/dialogs/layout_table.hpp"

#include "core/util/utilities.hpp"

namespace moss {
namespace {

/// The text between two marks; empty when either is missing.
std::string_view between(std::string_view line, std::string_view opening, char closing) {
  const std::size_t start = line.find(opening);
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start + opening.size());
  const std::size_t end = line.find(closing);
  return end == std::string_view::npos ? std::string_view{} : line.substr(0, end);
}

std::string case_label(std::string_view key) {
  return "case \"" + std::string(key) + "\":";
}

}  // namespace

LayoutPositions parse_layout_table(std::string_view source) {
  LayoutPositions positions;
  for (const std::string& line : str_split(source, '\n')) {
    const std::string_view key = between(line, "case \"", '"');
    const std::optional<double> x = parse_number(between(line, "return [", ','));
    // The first comma in the line is taken as the one between the numbers, so a key must not
    // contain one.
    const std::optional<double> y = parse_number(between(line, ",", ']'));
    // For a duplicate key emplace keeps the first line, which is also the one that
    // with_layout_position() replaces.
    if (!key.empty() && x && y) positions.emplace(key, Vec2{*x, *y});
  }
  return positions;
}

std::string layout_line(std::string_view key, Vec2 position) {
  // To hundredths, and never "-0".
  const auto tidy = [](double value) { return to_text(std::round(value * 100) / 100 + 0.0); };
  return "\t\t" + case_label(key) + " return [" + tidy(position.x) + ", " + tidy(position.y) + "];";
}

std::optional<std::string> with_layout_position(std::string_view source, std::string_view key,
                                                Vec2 position) {
  const std::size_t label = source.find(case_label(key));
  const bool is_new = label == std::string_view::npos;
  const std::size_t place = is_new ? source.find(layout_marker) : label;
  if (place == std::string_view::npos) return std::nullopt;

  // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
  const std::size_t line_start = source.rfind('\n', place) + 1;
  // A last line without a line break gives a huge count, which replace() cuts at the end of the
  // text.
  const std::size_t replaced = is_new ? 0 : source.find('\n', place) - line_start;
  return std::string(source).replace(line_start, replaced, layout_line(key, position) + (is_new ? "\n" : ""));
}

}  // namespace moss
