#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace moss {

/// Says what is wrong with a source. The bake puts the source's name in front.
struct BakeError : std::runtime_error {
  template <class... Args>
  explicit BakeError(fmt::format_string<Args...> reason, Args&&... args)
      : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)) {}
};

}  // namespace moss
