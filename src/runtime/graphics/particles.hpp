#pragma once

#include <array>
#include <vector>

#include "runtime/graphics/renderer.hpp"
#include "runtime/math/random.hpp"

namespace moss {

struct ParticleType {
  SpritePtr shape;
  Range size{1, 1};             ///< The scale of the shape.
  double size_wiggle = 0;       ///< Added to the size in short glints, so that a crowd twinkles.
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
  void clear() { particles_.clear(); }
  int count() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    Vec2 at{0, 0};
    double size = 1;
    double speed = 0;
    double direction = 0;
    double phase = 0;  ///< Where its wiggle starts, 0..1.
    int life = 1;
    int age = 0;

    /// From -1 to 1.
    double wiggle() const;
    /// From 0 to 1, and near 0 but for the top of the wiggle.
    double glint() const;
  };

  Particle born_at(Vec2 at);

  ParticleType type_;
  Random random_;
  std::vector<Particle> particles_;
};

}  // namespace moss
