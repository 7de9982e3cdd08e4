/*
 * Reads a level's text line by line into an `Outline`. The first word picks the reader, and a line
 * without a known keyword counts as a placement that begins with a number. Line order matters,
 * since stretches extend the ground as they are read and placements measure from the latest one.
 */
#include "bake/level/outline.hpp"

#include <iterator>
#include <span>
#include <sstream>

#include "bake/bake_error.hpp"
#include "platform/value.hpp"

namespace moss {
namespace {

using Words = std::span<const std::string>;

std::vector<double> numbers_of(Words words) {
  std::vector<double> numbers;
  for (const std::string& word : words) {
    const std::optional<double> number = parse_number(word);
    if (!number) throw BakeError("\"{}\" is not a number", word);
    numbers.push_back(*number);
  }
  return numbers;
}

// `count` includes the first word itself, and `words` must not be empty.
void need(Words words, std::size_t count) {
  if (words.size() < count) throw BakeError("\"{}\" needs more after it", words.front());
}

SceneryRow read_row(SceneryRow::Place place, Words words) {
  constexpr double closest = 100;
  need(words, 3);
  const double spacing = numbers_of(words.subspan(1, 1)).front();
  if (spacing < closest) throw BakeError("scenery stands at least {} apart", closest);
  // Needing three words ensures at least one picture, which `add_scenery` relies on when it takes
  // a remainder by their number.
  return {place, spacing, {words.begin() + 2, words.end()}};
}

Stretch read_stretch(Words words) {
  need(words, words[0] == "flat" ? 2 : 3);
  const std::vector<double> numbers = numbers_of(words.subspan(1));
  Stretch stretch{.length = numbers[0]};
  if (words[0] == "slope") stretch.rise = numbers[1];
  if (words[0] == "hill") stretch.hump = numbers[1];
  return stretch;
}

// After a stretch that starts at x 1000, "250 up ramp 3" gives x 1250, on the road, the name
// "ramp" and the numbers {3}.
Placement read_placement(int line, double stretch_start, Words words) {
  need(words, 2);
  const bool on_road = words[1] == "up";
  const std::size_t name = on_road ? 2 : 1;
  need(words, name + 1);
  return {line, stretch_start + numbers_of(words.first(1)).front(), on_road, words[name],
          numbers_of(words.subspan(name + 1))};
}

}  // namespace

Outline read_outline(const std::string& text) {
  Outline outline;
  double stretch_start = outline.ground.end().x;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Without a '#', `find` gives `npos` and the whole line is kept.
    std::istringstream content(line.substr(0, line.find('#')));
    const std::vector<std::string> words(std::istream_iterator<std::string>(content), {});
    if (words.empty()) continue;
    try {
      const std::string& first = words.front();
      if (first == "theme") {
        need(words, 2);
        outline.theme = words[1];
      } else if (first == "back") {
        outline.scenery.push_back(read_row(SceneryRow::Place::back, words));
      } else if (first == "front") {
        outline.scenery.push_back(read_row(SceneryRow::Place::front, words));
      } else if (first == "sky") {
        outline.scenery.push_back(read_row(SceneryRow::Place::sky, words));
      } else if (first == "flat" || first == "slope" || first == "hill") {
        // Taken before `add` moves the end, so that later placements count from where this stretch
        // begins.
        stretch_start = outline.ground.end().x;
        outline.ground.add(read_stretch(words));
      } else {
        outline.placements.push_back(read_placement(number, stretch_start, words));
      }
    } catch (const BakeError& error) {
      // The readers know no line numbers, so their errors get one here.
      throw BakeError("line {}: {}", number, error.what());
    }
  }
  if (outline.theme.empty()) throw BakeError("it names no theme");
  return outline;
}

}  // namespace moss
