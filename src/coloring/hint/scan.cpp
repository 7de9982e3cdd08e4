/*
 * Finds where on a coarse grid a hint should point and where a finger has the most room. One
 * scanning routine serves rows and columns alike, so the searches differ only in the scan they
 * pass and in which axis counts as the line. The first search looks for the longest straight run
 * and centres it across the shape; the second weighs the neighbourhood of each cell in an area.
 */
#include "coloring/hint/scan.hpp"

#include <utility>

#include <glm/common.hpp>

namespace moss {
namespace {

constexpr int last_cell = OccupancyGrid::side - 1;
constexpr int cross_scan_cells = 50;
constexpr int finger_reach = 2;  ///< In cells: what a finger covers, and a little more.

using Scan = CellRun (*)(int line, int first, int end, const OccupancyGrid&);

// Looks at the cells from first up to, but not including, end. With cells 3 to 6 occupied it gives
// {3, 6}, of length 3. A lone cell has length 0, which never beats the empty best, and of equal
// runs the first stays.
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
  // Looks onward from the line only, at most 50 cells. A run in row 40 over columns 10 to 30 is
  // followed down column 20; if that is occupied to row 60, the middle is row 50.
  const int end = std::min(best.line + cross_scan_cells, last_cell);
  const CellRun across = scan_across(best.run.middle(), best.line, end, grid);
  return across.length() > 0 ? across.middle() : best.line;
}

Size cell_of(Vec2 point) {
  // The upper bound is side itself, one past the last cell, because the result also serves as an
  // exclusive end.
  return glm::clamp(Size{point} / OccupancyGrid::cell_units, 0, OccupancyGrid::side);
}

/// The occupied cells within a finger's reach of one.
int room_around(Size cell, const OccupancyGrid& grid) {
  // At most 25, the cell itself included. The grid does not check its indices, so the cell must
  // lie at least finger_reach from every edge.
  int room = 0;
  for (int row = cell.y - finger_reach; row <= cell.y + finger_reach; ++row) {
    for (int column = cell.x - finger_reach; column <= cell.x + finger_reach; ++column) {
      if (grid[{column, row}]) ++room;
    }
  }
  return room;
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
  // The corners are swapped, since here the lines are columns and the scan runs over rows.
  const LineRun column = best_line(scan_ver, {from.y, from.x}, {to.y, to.x}, grid);

  if (row.run.length() > column.run.length())
    return Size{row.run.middle(), centre_across(scan_ver, row, grid)};
  if (column.run.length() > 0) return Size{centre_across(scan_hor, column, grid), column.run.middle()};
  return std::nullopt;
}

Size roomiest_cell_near(Size start, const OccupancyGrid& grid, const Rect& area) {
  // Without the outermost cells, which reach beyond the area or lack neighbours.
  const Size from = glm::max(cell_of(area.top_left()) + 1, finger_reach);
  const Size to = glm::min(cell_of({area.right, area.bottom}), OccupancyGrid::side - finger_reach);
  // Pairs compare by room first; the negated distance then lets the nearer of two equally roomy
  // cells win.
  const auto merit = [&](Size cell) {
    return std::pair{room_around(cell, grid), -point_distance(start, cell)};
  };

  Size best = from;
  for (int row = from.y; row < to.y; ++row) {
    for (int column = from.x; column < to.x; ++column) {
      if (merit({column, row}) > merit(best)) best = {column, row};
    }
  }
  return best;
}

}  // namespace moss
