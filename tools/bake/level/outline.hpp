#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/level/ground_line.hpp"

namespace moss {

/// A row of scenery that runs the whole length of a level.
struct SceneryRow {
  enum class Place { back, front, sky };

  Place place;
  double spacing;
  std::vector<std::string> pictures;
};

/// A line that puts something on the course.
struct Placement {
  int line;
  double x;
  bool on_road;
  std::string name;
  std::vector<double> numbers;
};

/// A level as its source describes it: see docs/levels.md.
struct Outline {
  std::string theme;
  std::vector<SceneryRow> scenery;
  GroundLine ground;
  std::vector<Placement> placements;
};

/// Throws BakeError.
Outline read_outline(const std::string& text);

}  // namespace moss
