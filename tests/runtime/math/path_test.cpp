/*
 * Samples paths at fractions of their length, from 0 at the first point to 1 at the last, and
 * compares place and speed with values worked out by hand.
 */
#include "runtime/math/path.hpp"

#include <gtest/gtest.h>

namespace moss {
namespace {

TEST(Path, AStraightOneIsSampledByLength) {
  const PathPoint points[] = {{{0, 0}, 1}, {{30, 0}, 2}, {{30, 0}, 2}, {{30, 10}, 0}};
  const Path path(points, Path::Kind::straight);
  // The repeated point adds nothing: 30 + 0 + 10 = 40. Fraction 0.875 is 35 along, 5 past the
  // corner, where the speed is halfway from 2 to 0. Fractions outside 0 to 1 give the ends.
  EXPECT_EQ(path.length(), 40);
  EXPECT_EQ(path.sample(-1).at, Vec2(0, 0));
  EXPECT_EQ(path.sample(0.75).at, Vec2(30, 0));
  EXPECT_EQ(path.sample(0.875).at, Vec2(30, 5));
  EXPECT_EQ(path.sample(0.875).speed, 1);
  EXPECT_EQ(path.sample(2).at, Vec2(30, 10));
}

TEST(Path, ASmoothOneKeepsItsEndsAndBendsWithoutCorners) {
  const PathPoint points[] = {{{0, 0}}, {{100, 200}}, {{200, -200}}, {{300, 0}}};
  const Path path(points, Path::Kind::smooth);
  EXPECT_EQ(path.sample(0).at, Vec2(0, 0));
  EXPECT_EQ(path.sample(1).at, Vec2(300, 0));
  // About half of the second point's 200: inner points pull the curve without lying on it.
  EXPECT_NEAR(path.sample(0.25).at.y, 100, 10);
  const auto line = path.outline();
  for (std::size_t i = 2; i < line.size(); ++i) {
    const double before = point_direction(line[i - 2].at, line[i - 1].at);
    EXPECT_LT(std::abs(turn_between(before, point_direction(line[i - 1].at, line[i].at))), 25);
  }
}

TEST(Path, OneWithoutLengthStaysAtItsPoint) {
  const PathPoint points[] = {{{5, 7}}, {{5, 7}}, {{5, 7}}};
  // The total length is zero here, so a fraction of it cannot tell the points apart.
  EXPECT_EQ(Path(points, Path::Kind::smooth).sample(0.5).at, Vec2(5, 7));
}

}  // namespace
}  // namespace moss
