#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace moss::synth {

/// A fault in a line of a recipe. Whoever knows the line adds its place.
class Mistake : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Limits {
  double least = 0;
  double most = 0;
};

constexpr Limits any_length{0.001, 120};
constexpr Limits any_frequency{1, 20000};
constexpr Limits any_semitones{-48, 48};
constexpr Limits any_fraction{0, 1};

std::vector<std::string_view> split(std::string_view text, char separator);

/// A number, or a note such as "F#4" as its frequency.
double parse_number(std::string_view text, Limits limits);

/// Takes a note's letter and its sharp or flat off the text, and gives its semitones above C.
int take_note_name(std::string_view& text);
double note_frequency(int semitones_above_c, int octave);

/// A value that changes over a sound's length: "300", "300>900", or "300>900@0.2>500" with a point placed.
class Curve {
 public:
  Curve(std::string_view text, Limits limits);
  /// Glides evenly to the ear, by ratios.
  static Curve of_frequency(std::string_view text);

  double at(double progress) const;

 private:
  struct Point {
    double progress;
    double value;
  };

  std::vector<Point> points_;
  bool logarithmic_ = false;
};

/// The entry of a table that has this name, or null.
template <typename Table>
auto find_named(const Table& table, std::string_view name) -> decltype(&*std::begin(table)) {
  for (const auto& entry : table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

/// The same, but an unknown name is a mistake that lists the known ones.
template <typename Table>
const auto& choose_named(const Table& table, std::string_view name) {
  if (const auto* entry = find_named(table, name)) return *entry;
  std::string message = '"' + std::string(name) + "\" is not one of:";
  for (const auto& entry : table) message.append(" ").append(entry.name);
  throw Mistake(message);
}

}  // namespace moss::synth
