/*
 * Turns the text of recipes into numbers, frequencies and curves. Text is cut into views of the
 * caller's string, which must outlive them, and each piece is read as a note or a decimal and held
 * to its limits. A curve is parsed once into points of strictly rising progress, and its lookup
 * relies on that order. Text that does not fit throws a Mistake.
 */
#include "bake/sound/notation.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "bake/sound/signal.hpp"

namespace moss::synth {
namespace {

constexpr std::string_view scale_letters = "C D EF G A B";  // Each at its semitones above C.

bool starts_with_note(std::string_view text) {
  return !text.empty() && scale_letters.find(text.front()) != std::string_view::npos;
}

// The copy loses its note name, and exactly one digit must remain; the whole text is kept for the
// message.
double parse_note(std::string_view text) {
  std::string_view octave = text;
  const int semitones = take_note_name(octave);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') {
    throw Mistake(fmt::format("the note \"{}\" needs an octave from 0 to 9", text));
  }
  return note_frequency(semitones, octave[0] - '0');
}

double parse_decimal(std::string_view text) {
  const char* const end = text.data() + text.size();
  double value = 0;
  // from_chars accepts no leading plus, so it is stepped over. It does accept "inf" and stops
  // quietly at the x of "3x", hence the checks below.
  const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    throw Mistake(fmt::format("\"{}\" is no number or note", text));
  }
  return value;
}

}  // namespace

// The result is never empty: empty text gives one empty piece, and "a>" gives "a" and an empty
// piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
    pieces.push_back(text.substr(start, text.find(separator, start) - start));
  }
  return pieces;
}

double parse_number(std::string_view text, Limits limits) {
  const double value = starts_with_note(text) ? parse_note(text) : parse_decimal(text);
  if (value < limits.least || value > limits.most) {
    throw Mistake(fmt::format("{} is not between {} and {}", text, limits.least, limits.most));
  }
  return value;
}

// Shortens the caller's view. "Cb" gives -1 and "B#" gives 12, which note_frequency carries into
// the neighbouring octave.
int take_note_name(std::string_view& text) {
  if (!starts_with_note(text)) throw Mistake(fmt::format("\"{}\" starts with no note from A to G", text));
  const int natural = static_cast<int>(scale_letters.find(text.front()));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return natural + accidental;
}

double note_frequency(int semitones_above_c, int octave) {
  constexpr double middle_c = 261.6256;
  // A in octave 4 is 9 semitones up, about 440 Hz.
  return middle_c * from_semitones(semitones_above_c + 12 * (octave - 4));
}

Curve::Curve(std::string_view text, Limits limits) {
  const auto points = split(text, '>');
  const double spacing = 1.0 / std::max<std::size_t>(1, points.size() - 1);
  for (const std::string_view point : points) {
    const auto halves = split(point, '@');
    const double progress =
        halves.size() > 1 ? parse_number(halves[1], any_fraction) : spacing * points_.size();
    if (!points_.empty() && progress <= points_.back().progress) {
      throw Mistake(fmt::format("the points of \"{}\" are out of order; place each with @", text));
    }
    points_.push_back({progress, parse_number(halves[0], limits)});
  }
}

Curve Curve::of_frequency(std::string_view text) {
  Curve curve(text, any_frequency);
  // Mixing logarithms gives even ratios: halfway from 200 to 800 is 400. The lower limit of 1 Hz
  // keeps the logarithm defined.
  for (Point& point : curve.points_) point.value = std::log2(point.value);
  curve.logarithmic_ = true;
  return curve;
}

// Before the first point and after the last, the nearest value holds. Between two points the
// divisor cannot be 0, since equal progress was refused.
double Curve::at(double progress) const {
  const auto next = std::find_if(points_.begin(), points_.end(),
                                 [&](const Point& point) { return point.progress > progress; });
  double value = next == points_.end() ? points_.back().value : next->value;
  if (next != points_.begin() && next != points_.end()) {
    const Point& last = *(next - 1);
    value = std::lerp(last.value, value, (progress - last.progress) / (next->progress - last.progress));
  }
  return logarithmic_ ? std::exp2(value) : value;
}

}  // namespace moss::synth
