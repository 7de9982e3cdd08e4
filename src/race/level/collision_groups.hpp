#pragma once

namespace moss {

/// Wheels, terrain, roads and wooden boxes.
inline constexpr int track_group = 1;
/// The car's body, and the obstacles that it has knocked down.
inline constexpr int debris_group = 2;

}  // namespace moss
