/*
 * Writes a vehicle's stats into a map under numbered keys, with the entry points differing in
 * where the numbers start.
 */
#include "race/car/vehicle_stats.hpp"

#include <span>

#include <fmt/core.h>

namespace moss {
namespace {

// The number rises after use: prefix "car" from 7 with five values gives car_7 to car_11.
void store_from(int number, ValueMap& map, std::string_view prefix, std::span<const double> values) {
  for (const double value : values) map[fmt::format("{}_{}", prefix, number++)] = value;
}

}  // namespace

void create_vehicle_base(ValueMap& map, std::string_view prefix, const std::array<double, 6>& values) {
  store_from(1, map, prefix, values);
}

void create_vehicle_level(ValueMap& map, std::string_view prefix, const std::array<double, 5>& values) {
  store_from(7, map, prefix, values);
}

// Starts at 12 because the level values end at 11.
void create_vehicle_increment(ValueMap& map, std::string_view prefix, const std::array<double, 6>& values) {
  store_from(12, map, prefix, values);
}

}  // namespace moss
