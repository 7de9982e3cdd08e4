#pragma once

#include <bitset>
#include <optional>

#include "runtime/math/geometry.hpp"

namespace moss {

/// Where a region shows, in coarse cells of the room. A cell is given as (column, row).
class OccupancyGrid {
 public:
  static constexpr int side = 128;
  static constexpr int cell_units = 8;

  bool operator[](Size cell) const { return cells_[index(cell)]; }
  void set(Size cell) { cells_.set(index(cell)); }

 private:
  static int index(Size cell) { return cell.y * side + cell.x; }

  std::bitset<std::size_t{side} * side> cells_;
};

/// Neighbouring occupied cells of one row or column, both ends included.
struct CellRun {
  int first = 0;
  int last = 0;

  /// A single cell has none, and counts as no run.
  int length() const { return last - first; }
  int middle() const { return (first + last) / 2; }
  friend bool operator==(CellRun, CellRun) = default;
};

/// The longest run along a row, or down a column, before `end`; the first of equals, and {0, 0} for none.
CellRun scan_hor(int row, int first_column, int end_column, const OccupancyGrid& grid);
CellRun scan_ver(int column, int first_row, int end_row, const OccupancyGrid& grid);

/// A cell well inside an irregular shape: the middle of its longest straight run within `area` (room units),
/// moved on across that run to the middle of the shape there. None for a shape without a run.
std::optional<Size> find_hint_cell(const OccupancyGrid& grid, const Rect& area);

/// Of the cells within `area` that have the most of the shape around them, the nearest to `start`. A longest
/// run tends to graze a neighbouring shape, which would take a tap there.
Size roomiest_cell_near(Size start, const OccupancyGrid& grid, const Rect& area);

}  // namespace moss
