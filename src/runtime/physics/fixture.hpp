#pragma once

#include <variant>
#include <vector>

#include "runtime/math/geometry.hpp"

namespace moss {

// Shapes are in room units, around the origin of their body.

struct Circle {
  double radius = 0;
};

/// Convex, with at most eight corners.
struct Polygon {
  std::vector<Vec2> points;

  static Polygon box(const Rect& area) {
    return {{area.top_left(), {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}}};
  }
  static Polygon box(Vec2 size) { return box(Rect::around({0, 0}, size)); }
};

/// A line that is solid from both sides.
struct Chain {
  std::vector<Vec2> points;
  bool closed = false;
};

using Shape = std::variant<Circle, Polygon, Chain>;

/// Two frictions mix as their geometric mean; of two restitutions the larger holds.
struct Material {
  double density = 0;  ///< Kilograms a square metre.
  double friction = 0.2;
  double restitution = 0;
  double linear_damping = 0;  ///< The dampings are those of the whole body, once the fixture is bound.
  double angular_damping = 0;
  /// Fixtures of one positive group always meet.
  int collision_group = 0;
  /// Reports contacts and never pushes.
  bool sensor = false;
  /// Reports what comes from below, and lets it through.
  bool one_way = false;
};

struct Fixture {
  Shape shape;
  Material material;
};

}  // namespace moss
