/*
 * Splits the text in one pass, with `quoted` telling whether commas and line ends are plain text.
 */
#include "core/data/csv.hpp"

#include <utility>

namespace moss {

std::vector<CsvRow> parse_csv(std::string_view text) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());

  std::vector<CsvRow> rows;
  CsvRow row;
  std::string cell;
  bool quoted = false;
  const auto end_cell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto end_row = [&] {
    // Blank lines give no row, and so the \n of a \r\n pair adds none.
    if (row.empty() && cell.empty()) return;
    end_cell();
    rows.push_back(std::exchange(row, {}));
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted && text.substr(i, 2) == "\"\"") {
      // Inside quotes a doubled quote stands for one: "a""b" reads as a"b.
      cell += text[i++];
    } else if (c == '"' && (quoted || cell.empty())) {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      end_cell();
    } else if (!quoted && (c == '\n' || c == '\r')) {
      end_row();
    } else {
      cell += c;
    }
  }
  // The last row may lack a line end.
  end_row();
  return rows;
}

}  // namespace moss
