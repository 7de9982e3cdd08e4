#pragma once

#include <string>
#include <string_view>

#include "core/game.hpp"

namespace moss {

/// A number, a truth value or a text, as logs and analytics write it.
template <class T>
std::string as_text(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return to_text(static_cast<double>(value));
  } else {
    return std::string(value);
  }
}

/// One line of debug output.
inline void sd(const Game& game, std::string_view line) {
  game.platform.debug_log.write(line);
}

/// One line of debug output and one of the crash-report log for each value.
template <class... Values>
void dlog(const Game& game, const Values&... values) {
  for (const std::string& line : {as_text(values)...}) {
    sd(game, line);
    game.platform.crash_log.write(line);
  }
}

}  // namespace moss
