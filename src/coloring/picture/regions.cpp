/*
 * Reads region numbers from slot names, counts regions in a drawn hit image, and weighs those
 * counts to choose the tapped region.
 */
#include "coloring/picture/regions.hpp"

namespace moss {

std::optional<int> region_of_slot(std::string_view name) {
  constexpr std::string_view prefix = "slot";
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  if (name.starts_with('_')) name.remove_prefix(1);

  std::optional<int> region;
  // Reads up to the next underscore and skips other letters: "slot12_3" gives 12, "slots_3" gives
  // none, and so does "slot128", which is past the limit.
  for (const char letter : name.substr(0, name.find('_'))) {
    if (letter < '0' || letter > '9') continue;
    region = region.value_or(0) * 10 + (letter - '0');
    if (*region >= region_limit) return std::nullopt;
  }
  return region;
}

PixelCounts count_region_pixels(const Image& hit_image) {
  PixelCounts counts{};
  for (std::size_t at = 0; at < hit_image.bytes.size(); at += bytes_per_pixel) {
    const std::uint8_t* pixel = &hit_image.bytes[at];
    const int region = pixel[0];
    const bool has_id_color = Color::rgb(region, pixel[1], pixel[2]) == region_id_color(region);
    if (has_id_color && pixel[3] == 255 && region < region_limit) ++counts[region];
  }
  return counts;
}

std::optional<int> pick_region(const PixelCounts& hits, const PixelCounts& areas) {
  std::optional<int> winner;
  double best_share = 0;
  for (int region = 0; region < region_limit; ++region) {
    if (areas[region] == 0) continue;
    const double share = static_cast<double>(hits[region]) / areas[region];
    // 20 of a region's 100 pixels beat 200 of another's 4000, by 0.2 to 0.05. The lower number
    // wins a tie, and without hits there is no winner.
    if (share <= best_share) continue;
    best_share = share;
    winner = region;
  }
  return winner;
}

}  // namespace moss
