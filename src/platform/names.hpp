#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace moss {

/// The enumerator called `name`, given the names of the enumerators in their order.
template <typename Enum>
std::optional<Enum> enum_named(std::string_view name, std::initializer_list<std::string_view> names) {
  const auto* found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

}  // namespace moss
