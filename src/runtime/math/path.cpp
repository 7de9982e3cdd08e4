/*
 * Flattens a path into a polyline with the running distance to each of its points. A sample finds
 * its edge by binary search in those distances, then mixes place and speed linearly along it.
 */
#include "runtime/math/path.hpp"

#include <algorithm>

namespace moss {
namespace {

constexpr int segments_per_bend = 16;

PathPoint mix(const PathPoint& from, const PathPoint& to, double share) {
  return {approach(from.at, to.at, share), approach(from.speed, to.speed, share)};
}

/// Rounds each inner point off with a parabola between the middles of its two edges.
std::vector<PathPoint> smoothed(std::span<const PathPoint> points) {
  std::vector<PathPoint> line{points.front()};
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    // A copy, since push_back may move the vector's contents.
    const PathPoint from = line.back();
    // With points A, B, C and D, one bend runs from A to the middle of BC, the next from there to
    // D.
    const PathPoint to = i + 2 == points.size() ? points.back() : mix(points[i], points[i + 1], 0.5);
    for (int segment = 1; segment < segments_per_bend; ++segment) {
      const double share = static_cast<double>(segment) / segments_per_bend;
      line.push_back(mix(mix(from, points[i], share), mix(points[i], to, share), share));
    }
    line.push_back(to);
  }
  return line;
}

}  // namespace

Path::Path(std::span<const PathPoint> points, Kind kind) : outline_(points.begin(), points.end()) {
  if (kind == Kind::smooth && points.size() > 2) outline_ = smoothed(points);
  // Keeps back() valid in length() and sample() when no points are given.
  if (outline_.empty()) outline_.emplace_back();
  distances_.push_back(0);
  for (std::size_t i = 1; i < outline_.size(); ++i)
    distances_.push_back(distances_.back() + point_distance(outline_[i - 1].at, outline_[i].at));
}

PathPoint Path::sample(double fraction) const {
  const double distance = std::clamp(fraction, 0.0, 1.0) * length();
  // The first distance beyond the wanted one, so the divisor below is above 0 even where points
  // coincide. With distances 0, 10 and 30, fraction 0.5 means 15: next is 2 and the share 0.25.
  const std::size_t next =
      std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin();
  if (next == outline_.size()) return outline_.back();
  const std::size_t last = next - 1;
  return mix(outline_[last], outline_[next],
             (distance - distances_[last]) / (distances_[next] - distances_[last]));
}

}  // namespace moss
