#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "runtime/graphics/surface.hpp"
#include "runtime/math/geometry.hpp"

namespace moss {

/// Names a room; a default one names none.
struct RoomId {
  std::string_view name;

  explicit constexpr operator bool() const { return !name.empty(); }
  friend constexpr bool operator==(RoomId, RoomId) = default;
};

struct RoomDefinition {
  RoomId id;
  Vec2 size{0, 0};
  /// Fills the room each time it starts afresh.
  std::function<void()> build;
};

struct View {
  /// The part of the room that it shows.
  Rect camera;
  /// View 0 is drawn to the screen. The other is drawn, before it, only while this target exists.
  std::weak_ptr<Surface> target;
};

using Views = std::array<View, 2>;

/// What moves a room's instances between the step and the end step: its physics.
class Simulation {
 public:
  virtual ~Simulation() = default;
  virtual void step() = 0;
};

}  // namespace moss
