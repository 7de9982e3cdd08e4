#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moss {

struct Measurement {
  double value = 0;
  std::string note;
};

/// Something that is measured, and what it may be at most.
struct Figure {
  std::string name;
  std::string_view unit;
  std::optional<double> limit;
  std::function<Measurement()> measure;
};

std::vector<Figure> all_figures();

}  // namespace moss
