#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/value.hpp"
#include "runtime/math/random.hpp"

namespace moss {

/// A number, or the range from which a need's start value is drawn.
using TuningValue = std::variant<double, Range>;
using TuningTable = std::map<std::string, TuningValue, std::less<>>;

/// The values written in the code, which a CSV overrides.
TuningTable default_tuning();

/// Only these names take a range, and they take nothing else.
inline bool is_start_value_name(std::string_view name) {
  return name.find("start_val") != std::string_view::npos;
}

/// Reads "15" or "1000<2000"; none unless the text is of the kind that the name takes.
std::optional<TuningValue> parse_tuning_value(std::string_view name, std::string_view text);
/// The form in which the cache holds it.
Value to_stored(const TuningValue& value);

struct TuningCsv {
  TuningTable values;
  std::vector<std::string> malformed;  ///< The rows that were left out for a fault, as "name,value".
};

TuningCsv read_tuning_csv(std::string_view text);

}  // namespace moss
