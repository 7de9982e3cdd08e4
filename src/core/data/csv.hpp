#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace moss {

using CsvRow = std::vector<std::string>;

/// Reads comma-separated rows as a spreadsheet exports them: quoted cells, either line ending, a byte-order
/// mark.
std::vector<CsvRow> parse_csv(std::string_view text);

}  // namespace moss
