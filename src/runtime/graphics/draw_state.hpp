#pragma once

#include <array>
#include <memory>
#include <optional>

#include "runtime/math/geometry.hpp"

namespace moss {

class FrameRecording;
class ShaderProgram;
class Texture;

enum class Blend {
  normal,
  additive,
  off,  ///< The source replaces what is there.
  /// As normal, but only where the target is already opaque; the target's alpha is not written.
  keep_alpha,
};

/// Where and how the renderer draws: all that its scopes change and put back.
struct DrawState {
  std::shared_ptr<Texture> target;  ///< Null for the window.
  Size target_size{0, 0};
  Rect port;                 ///< Pixels from the target's top left.
  Rect view;                 ///< What the port shows, in room units.
  std::optional<Rect> clip;  ///< Pixels from the target's top left.
  bool discard = true;
  FrameRecording* recording = nullptr;  ///< Holds the draws, where the target is redrawn.

  Blend blend = Blend::normal;
  ShaderProgram* program = nullptr;  ///< Null for no shader.
  bool moves_vertices = false;       ///< The shader may bring anything into view.
  std::array<std::shared_ptr<Texture>, 2> samplers;

  Vec2 pixels_per_unit() const { return port.size() / view.size(); }

  /// Whether drawing within `area` can leave a mark.
  bool shows(const Rect& area) const { return !discard && (moves_vertices || area.overlaps(view)); }
};

}  // namespace moss
