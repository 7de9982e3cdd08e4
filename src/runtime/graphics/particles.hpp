#pragma once

#include <array>

#include "runtime/graphics/renderer.hpp"
#include "runtime/math/random.hpp"

namespace moss {

struct Range {
  double low = 0;
  double high = 0;
};

struct ParticleType {
  SpritePtr shape;
  Range size{1, 1};  ///< The scale of the shape.
  double size_wiggle = 0;
  std::array<Color, 3> colors;  ///< At birth, in mid-life and at death.
  double alpha = 1;
  Range speed;  ///< Units a step.
  double acceleration = 0;
  Range direction{0, 359};
  double direction_wiggle = 0;
  Blend blend = Blend::normal;
  Range life{30, 30};     ///< Steps.
  int reborn_one_in = 0;  ///< One in so many leaves a new particle where it dies; 0 for none.
};

class ParticleSystem {
 public:
  ParticleSystem(ParticleType type, std::uint64_t seed);

  void emit(Vec2 at, int count);
  /// Once a step.
  void update();
  void draw(Renderer& renderer, Vec2 offset = {0, 0}) const;
  void clear();
  int count() const;
};

}  // namespace moss
