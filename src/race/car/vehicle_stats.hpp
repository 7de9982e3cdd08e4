#pragma once

#include <array>
#include <string_view>

#include "platform/value.hpp"

namespace moss {

// Each stores its values under consecutive keys of one vehicle: prefix + "_1" to "_6", "_7" to "_11" and
// "_12" to "_17".

void create_vehicle_base(ValueMap& map, std::string_view prefix, const std::array<double, 6>& values);
void create_vehicle_level(ValueMap& map, std::string_view prefix, const std::array<double, 5>& values);
void create_vehicle_increment(ValueMap& map, std::string_view prefix, const std::array<double, 6>& values);

}  // namespace moss
