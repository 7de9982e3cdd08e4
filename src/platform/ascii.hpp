#pragma once

#include <string>
#include <string_view>

namespace moss {

/// Changes only A to Z, whatever the locale.
std::string lower_case(std::string_view text);

/// Without the spaces, tabs and line ends around it.
std::string_view trim_blanks(std::string_view text);

}  // namespace moss
