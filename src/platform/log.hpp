#pragma once

#include <string_view>

namespace moss {

/// Somewhere to write lines: the debug output, or the log that goes with a crash report.
class Log {
 public:
  virtual ~Log() = default;
  virtual void write(std::string_view line) = 0;
};

}  // namespace moss
