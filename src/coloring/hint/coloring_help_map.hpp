#pragma once

#include "coloring/hint/scan.hpp"
#include "core/game_object.hpp"

namespace moss {

/// Where the hint shows a region.
struct HintSpot {
  Size cell;       ///< What the scan has found. It places the hand.
  Vec2 fingertip;  ///< The nearest place at which a tap cannot miss.
};

/// An unseen miniature of the picture at rest, one pixel to a cell, on which the hint finds a region.
class ColoringHelpMap final : public GameObject {
 public:
  static ColoringHelpMap& create_for(const GameObject& picture);

  /// None when the region is too small for the map.
  std::optional<HintSpot> spot_inside(int region);
  /// Shows the hint hand there.
  void point_at(int region);

 private:
  void show_hand_at(const HintSpot& spot) const;
  void light_only(int region, double line_alpha);
  OccupancyGrid read_lit_cells();

  std::optional<Surface> help_sur;
};

}  // namespace moss
