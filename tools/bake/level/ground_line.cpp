/*
 * Builds a course as a chain of short straight links and answers height and slope queries on it.
 * Each `add` goes on from the last point, so the points stay sorted by x, which the binary search
 * in `at` relies on. Heights grow downwards: rises and humps are subtracted from y.
 */
#include "bake/level/ground_line.hpp"

#include "bake/bake_error.hpp"

namespace moss {
namespace {

constexpr double steepest_climb = 12;
constexpr double longest_stretch = 100000;
constexpr double curve_link = 80;
constexpr double level_link = 500;

/// From 0 to 1 and, at `share` 2, back again; level at each turn.
double ease(double share) {
  return (1 - std::cos(share * std::numbers::pi)) / 2;
}

double slope_between(Vec2 left, Vec2 right) {
  return turn_between(0, point_direction(left, right));
}

}  // namespace

void GroundLine::add(const Stretch& stretch) {
  if (stretch.length < 1 || stretch.length > longest_stretch) {
    throw BakeError("a length is from 1 to {}", longest_stretch);
  }
  const bool is_level = stretch.rise == 0 && stretch.hump == 0;
  // Rounding up keeps links within the limit: a hill of 200 gets 3 links of about 66.7.
  const double links = std::ceil(stretch.length / (is_level ? level_link : curve_link));
  const Vec2 start = end();
  for (int link = 1; link <= links; ++link) {
    const double share = link / links;
    // `ease(2 * share)` is back at 0 when `share` is 1, so a hump leaves the end height alone.
    // With 3 links and a hump of 10, the points lie 7.5, 7.5 and 0 higher.
    const Vec2 next =
        start + Vec2{stretch.length * share, -stretch.rise * ease(share) - stretch.hump * ease(2 * share)};
    if (slope_between(end(), next) > steepest_climb) {
      throw BakeError("it climbs more steeply than {} degrees", steepest_climb);
    }
    points_.push_back(next);
  }
}

GroundLine GroundLine::extended(double before, double after) const {
  GroundLine longer = *this;
  longer.points_.insert(longer.points_.begin(), points_.front() - Vec2{before, 0});
  longer.add({.length = after});
  return longer;
}

Vec2 GroundLine::at(double x) const {
  const auto right = std::ranges::upper_bound(points_, x, {}, [](Vec2 point) { return point.x; });
  if (right == points_.begin()) return {x, right->y};
  const Vec2 left = *(right - 1);
  if (right == points_.end()) return {x, left.y};
  // Here `left.x <= x < right->x`, so the divisor is never zero.
  return approach(left, *right, (x - left.x) / (right->x - left.x));
}

double GroundLine::slope_at(double x) const {
  return slope_between(at(x - curve_link / 2), at(x + curve_link / 2));
}

}  // namespace moss
