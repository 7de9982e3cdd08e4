#pragma once

#include <cmath>
#include <string>

#include "runtime/math/geometry.hpp"

namespace moss {

/// What the bar shows for a share of painted regions: the first region and the last move it a little extra.
inline double shown_progress(double painted_share) {
  return 0.9 * painted_share + 0.06 * std::floor(painted_share) + 0.04 * std::ceil(painted_share);
}

/// The shown progress at which a painting is good enough to hang on the wall.
inline constexpr double finished_progress = 0.8;

constexpr bool reaches_finish(double progress) {
  return at_least(progress, finished_progress);
}
constexpr bool is_past_finish(double progress) {
  return !at_most(progress, finished_progress);
}

inline constexpr int coins_per_picture = 3;

/// The user-data key of the highest progress that a picture has ever shown.
inline std::string best_progress_key(std::string_view picture) {
  return std::string(picture) + "_painted_proc";
}

/// The user-data key of the coins that a picture has paid.
inline std::string paid_coins_key(std::string_view picture) {
  return std::string(picture) + "_coins_gived";
}

}  // namespace moss
