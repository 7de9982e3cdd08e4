/*
 * Keeps the colours and the list of painted regions in step, so that counts and shares need no
 * scan of the colours.
 */
#include "coloring/picture/painting.hpp"

namespace moss {

Painting::Painting(const RegionSet& regions, const RegionColors& stored) : slots_active_(regions) {
  for (int region = 0; region < region_limit; ++region) set_color(region, stored[region]);
}

double Painting::painted_share() const {
  return slots_active_.any() ? static_cast<double>(slots_tap_cnt()) / slots_cnt() : 0;
}

std::optional<int> Painting::first_in_need_of(Color color) const {
  for (int region = 0; region < region_limit; ++region) {
    if (color == unpainted ? is_painted(region) : slots_tap_flag(region)) return region;
  }
  return std::nullopt;
}

void Painting::set_color(int region, Color color) {
  // Runs before the colour is stored, because the old colour tells a first coat from a repaint:
  // red over blue adds no second entry.
  if (color == unpainted) {
    std::erase(tap_history, region);
  } else if (slots_tap_flag(region)) {
    tap_history.push_back(region);
  }
  colors_[region] = color;
}

}  // namespace moss
