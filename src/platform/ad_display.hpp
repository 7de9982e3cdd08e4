#pragma once

#include <optional>

#include "platform/outside_services.hpp"
#include "platform/vec2.hpp"

namespace moss {

struct BannerPlace {
  BannerAlign horizontal;
  BannerAlign vertical;
  Size size;  ///< In display pixels.
};

struct FullScreenAd {
  enum class Kind { interstitial, rewarded_video };

  Kind kind;
  double progress;  ///< From 0 to 1, when it closes by itself.
};

/// What an ad SDK that cannot draw wants on the screen. The game draws it on the SDK's behalf.
class AdDisplay {
 public:
  virtual ~AdDisplay() = default;

  virtual std::optional<BannerPlace> banner() const = 0;
  virtual std::optional<FullScreenAd> full_screen_ad() const = 0;

  /// The player closes the full-screen ad. A video that has not run to its end earns nothing.
  virtual void close() = 0;
};

}  // namespace moss
