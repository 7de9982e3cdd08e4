#pragma once

#include "core/game.hpp"

namespace moss {

/// How a painting is laid onto the face of a gallery tile or the canvas of a wall frame.
struct Mounting {
  std::string_view cache_prefix;
  double face_scale;  ///< How much larger than the face the result is.
  double zoom;        ///< 1 fits the whole painting within a margin; 2 shows about its middle half.
};

/// The picture's export, read afresh, showing only where the face's first image is opaque. Its origin is at
/// its centre.
SpritePtr init_pic(Game& game, std::string_view picture, const SpritePtr& face, const Mounting& mounting);

}  // namespace moss
