#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vec2.hpp"

namespace moss {

/// Numbers closer than this count as equal wherever a sum of small steps must reach its goal.
inline constexpr double tolerance = 0.00001;

constexpr bool nearly_equal(double a, double b) {
  return a - b < tolerance && b - a < tolerance;
}
constexpr bool at_least(double value, double limit) {
  return value > limit - tolerance;
}
constexpr bool at_most(double value, double limit) {
  return value < limit + tolerance;
}

/// The value moved the given share of the way to the target.
template <class T>
constexpr T approach(T value, T target, double share) {
  return value + (target - value) * share;
}

constexpr double to_radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}
constexpr double to_degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

inline double point_distance(Vec2 a, Vec2 b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

/// Degrees from 0 up to 360: 0 to the right, counter-clockwise on screen.
inline double point_direction(Vec2 from, Vec2 to) {
  const double degrees = to_degrees(std::atan2(from.y - to.y, to.x - from.x));
  return degrees < 0 ? degrees + 360 : degrees;
}

/// The offset of the given length in a direction as point_direction gives it.
inline Vec2 polar(double length, double degrees) {
  return {length * std::cos(to_radians(degrees)), -length * std::sin(to_radians(degrees))};
}

/// The shortest turn, -180 to 180 degrees, that leads from one angle to the other.
inline double turn_between(double from, double to) {
  return std::remainder(to - from, 360.0);
}

/// An axis-aligned rectangle. Its edges belong to it.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect at(Vec2 top_left, Vec2 size) {
    return {top_left.x, top_left.y, top_left.x + size.x, top_left.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2.0, size); }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 top_left() const { return {left, top}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  constexpr bool has_area() const { return right > left && bottom > top; }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr bool overlaps(const Rect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }

  constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr Rect joined(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  /// The part inside `other`. It has no area when there is none.
  constexpr Rect cropped(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map of the plane, as the images of the two axes and of the origin.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns counter-clockwise on screen, then moves.
  static Transform place(Vec2 at, Vec2 scale = {1, 1}, double degrees = 0) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : polar(1, degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, at};
  }

  /// Stretches one rectangle onto another.
  static Transform between(const Rect& from, const Rect& to) {
    const Vec2 scale = to.size() / from.size();
    return place(to.top_left() - from.top_left() * scale, scale);
  }

  constexpr Vec2 apply_to_offset(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr Vec2 apply(Vec2 p) const { return origin + apply_to_offset(p); }

  /// The smallest upright rectangle around the mapped one.
  Rect apply(const Rect& r) const {
    const Vec2 size{std::abs(x_axis.x) * r.width() + std::abs(y_axis.x) * r.height(),
                    std::abs(x_axis.y) * r.width() + std::abs(y_axis.y) * r.height()};
    return Rect::around(apply(r.centre()), size);
  }

  constexpr double determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

  /// Needs a determinant other than 0.
  constexpr Transform inverse() const {
    const double d = determinant();
    Transform back{Vec2{y_axis.y, -x_axis.y} / d, Vec2{-y_axis.x, x_axis.x} / d, {0, 0}};
    back.origin = -back.apply_to_offset(origin);
    return back;
  }

  /// The map that applies `inner` first.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.apply_to_offset(inner.x_axis), outer.apply_to_offset(inner.y_axis),
            outer.apply(inner.origin)};
  }
};

}  // namespace moss
