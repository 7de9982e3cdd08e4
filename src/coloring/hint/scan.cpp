#include "coloring/hint/scan.hpp"

#include <glm/common.hpp>

namespace moss {
namespace {

constexpr int last_cell = OccupancyGrid::side - 1;
constexpr int cross_scan_cells = 50;

using Scan = CellRun (*)(int line, int first, int end, const OccupancyGrid&);

template <class IsOccupied>
CellRun longest_run(int first, int end, IsOccupied is_occupied) {
  CellRun best;
  int start = first;
  for (int cell = first; cell < end; ++cell) {
    if (!is_occupied(cell)) {
      start = cell + 1;
    } else if (cell - start > best.length()) {
      best = {start, cell};
    }
  }
  return best;
}

struct LineRun {
  int line = 0;
  CellRun run;
};

/// Among the lines from `from.y` up to `to.y`, each scanned from `from.x` up to `to.x`.
LineRun best_line(Scan scan, Size from, Size to, const OccupancyGrid& grid) {
  LineRun best;
  for (int line = from.y; line < to.y; ++line) {
    const CellRun run = scan(line, from.x, to.x, grid);
    if (run.length() > best.run.length()) best = {line, run};
  }
  return best;
}

/// The line that the middle of the run moves to.
int centre_across(Scan scan_across, const LineRun& best, const OccupancyGrid& grid) {
  const int end = std::min(best.line + cross_scan_cells, last_cell);
  const CellRun across = scan_across(best.run.middle(), best.line, end, grid);
  return across.length() > 0 ? across.middle() : best.line;
}

Size cell_of(Vec2 point) {
  return glm::clamp(Size{point} / OccupancyGrid::cell_units, 0, OccupancyGrid::side);
}

}  // namespace

CellRun scan_hor(int row, int first_column, int end_column, const OccupancyGrid& grid) {
  return longest_run(first_column, end_column, [&](int column) { return grid[{column, row}]; });
}

CellRun scan_ver(int column, int first_row, int end_row, const OccupancyGrid& grid) {
  return longest_run(first_row, end_row, [&](int row) { return grid[{column, row}]; });
}

std::optional<Size> find_hint_cell(const OccupancyGrid& grid, const Rect& area) {
  const Size from = cell_of(area.top_left());
  const Size to = cell_of({area.right, area.bottom});
  const LineRun row = best_line(scan_hor, from, to, grid);
  const LineRun column = best_line(scan_ver, {from.y, from.x}, {to.y, to.x}, grid);

  if (row.run.length() > column.run.length())
    return Size{row.run.middle(), centre_across(scan_ver, row, grid)};
  if (column.run.length() > 0) return Size{centre_across(scan_hor, column, grid), column.run.middle()};
  return std::nullopt;
}

}  // namespace moss
