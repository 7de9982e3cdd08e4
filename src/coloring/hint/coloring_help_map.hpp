#pragma once

#include "coloring/hint/scan.hpp"
#include "core/game_object.hpp"

namespace moss {

/// An unseen miniature of the picture at rest, one pixel to a cell, on which the hint finds a region.
class ColoringHelpMap final : public GameObject {
 public:
  static ColoringHelpMap& create_for(const GameObject& picture);

  /// A cell well inside the region; none when the region is too small for the map.
  std::optional<Size> cell_inside(int region);
  /// Shows the hint hand there.
  void point_at(int region);

 private:
  void light_only(int region);
  OccupancyGrid read_lit_cells();

  std::optional<Surface> help_sur;
};

}  // namespace moss
