#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/graphics/image.hpp"
#include "runtime/math/color.hpp"

namespace moss {

/// Regions are numbered from 0 up to this.
inline constexpr int region_limit = 128;

template <class T>
using PerRegion = std::array<T, region_limit>;
using PixelCounts = PerRegion<std::uint32_t>;

/// The region of a slot named like "slot12", "slot_12" or "slot12_fur". None for line work.
std::optional<int> region_of_slot(std::string_view name);

/// The tint by which the shaders tell a region's slots from all others.
constexpr Color region_id_color(int region) {
  return Color::rgb(region, 255, 0);
}

/// How many pixels of a hit image have each region's id colour.
PixelCounts count_region_pixels(const Image& hit_image);

/// The region that has the largest share of its own area under the finger, so that small ones are easy to
/// hit.
std::optional<int> pick_region(const PixelCounts& hits, const PixelCounts& areas);

}  // namespace moss
