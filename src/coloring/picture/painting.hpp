#pragma once

#include <bitset>
#include <vector>

#include "coloring/picture/regions.hpp"

namespace moss {

/// The colour of a region without paint, and the one that the eraser paints.
inline constexpr Color unpainted = colors::white;

using RegionSet = std::bitset<region_limit>;
using RegionColors = PerRegion<Color>;

/// Which regions a picture has, and what the player has painted them.
class Painting {
 public:
  Painting() = default;
  /// The colour of a region that the picture lacks is kept, but counts for nothing.
  Painting(const RegionSet& regions, const RegionColors& stored);

  const RegionSet& slots_active() const { return slots_active_; }
  const RegionColors& colors() const { return colors_; }
  bool is_painted(int region) const { return slots_active_[region] && colors_[region] != unpainted; }
  /// The region exists and is still blank.
  bool slots_tap_flag(int region) const { return slots_active_[region] && colors_[region] == unpainted; }

  int slots_cnt() const { return static_cast<int>(slots_active_.count()); }
  /// How many regions are painted.
  int slots_tap_cnt() const { return static_cast<int>(tap_history.size()); }
  /// From 0 to 1.
  double painted_share() const;
  bool is_complete() const { return slots_active_.any() && slots_tap_cnt() == slots_cnt(); }

  /// The lowest region to which a tap with the colour would do some good: a blank one, or for the eraser a
  /// painted one.
  std::optional<int> first_in_need_of(Color color) const;

  void set_color(int region, Color color);

 private:
  RegionSet slots_active_;
  RegionColors colors_;
  std::vector<int> tap_history;  ///< The painted regions, oldest first.
};

}  // namespace moss
