/*
 * Tests the arithmetic of the year list without launching a game: which age a row stands for, and
 * where the list comes to rest. A Glide holds an offset and a speed; after_tap, after_fling or
 * held_speed sets it going, and advance moves it one step at a time.
 */
#include "shell/gates/year_list.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace moss {
namespace {

constexpr double last_offset = YearRows{}.max_offset();

double resting_offset(Glide glide) {
  while (glide.speed != 0) glide = advance(glide, last_offset);
  return glide.offset;
}

TEST(YearList, ThePlaceholderStandsBetweenThirteenAndFourteenUntilTheFirstChoice) {
  const YearRows first;
  EXPECT_EQ(first.age_in(13), 13);
  EXPECT_EQ(first.age_in(14), std::nullopt);
  // Past the placeholder in row 14, ages stand one row later than their number. Both lists still
  // end at 120.
  EXPECT_EQ(first.age_in(15), 14);
  EXPECT_EQ(first.age_in(first.total_years()), 120);

  const YearRows reopened{.first_choose = false};
  EXPECT_EQ(reopened.age_in(14), 14);
  EXPECT_EQ(reopened.age_in(reopened.total_years()), 120);
}

TEST(YearList, ATapBelowTheCentreJumpsEightUnitsAndGlidesTheRest) {
  const Glide glide = after_tap(1120, 80);
  EXPECT_EQ(glide.offset, 1128);
  EXPECT_EQ(glide.speed, 18);
  // The speed drops by 2 before the move: 18 becomes 16, and 1128 + 16 = 1144. The rest runs 16 +
  // 14 + ... + 2 = 72, which ends at 1200, one row of 80 past 1120.
  EXPECT_EQ(advance(glide, last_offset).offset, 1144);
}

TEST(YearList, ATapMovesOneRowTowardItsSideButNotBeyondTheEnds) {
  const struct {
    // Half a row, 40, is the threshold: a tap 39 away stays and one 40 away moves. From 830,
    // between rows, a tap at the centre settles on the nearest row, 800.
    double offset, below_centre, rest;
  } taps[]{{800, 39, 800},  {800, -39, 800}, {800, 40, 880}, {800, -40, 720},
           {800, 100, 880}, {830, 0, 800},   {0, -80, 0},    {last_offset, 80, last_offset}};
  for (const auto& tap : taps) {
    EXPECT_EQ(resting_offset(after_tap(tap.offset, tap.below_centre)), tap.rest)
        << "from " << tap.offset << ", tapped at " << tap.below_centre;
  }
}

TEST(YearList, EveryFlingAndTapEndsOnARow) {
  const auto is_on_a_row = [](double offset) {
    // std::remainder measures to the nearest row on either side, so an offset a hair below a row
    // gives a tiny negative number, not almost 80.
    return offset >= 0 && offset <= last_offset && std::abs(std::remainder(offset, year_row_space)) < 1e-4;
  };
  for (const double near : {0.0, 4000.0, last_offset - 160}) {
    for (double offset = near; offset <= near + 160; offset += 0.5) {
      for (double speed = -100; speed <= 100; ++speed) {
        ASSERT_TRUE(is_on_a_row(resting_offset(after_fling({offset, speed})))) << offset << " at " << speed;
      }
      for (const double below_centre : {-80, 0, 80}) {
        ASSERT_TRUE(is_on_a_row(resting_offset(after_tap(offset, below_centre)))) << offset;
      }
    }
  }
}

TEST(YearList, AFlingIsLimitedAndAWeakOneFallsBack) {
  EXPECT_EQ(resting_offset(after_fling({4000, 500})), 6000);
  EXPECT_EQ(resting_offset(after_fling({4000, -500})), 2000);
  // Losing 2 a step, speed 12 would carry the list 10 + 8 + 6 + 4 + 2 = 30, less than half a row,
  // so it returns to 4000.
  EXPECT_EQ(resting_offset(after_fling({4000, 12})), 4000);
}

TEST(YearList, AHeldListMovesByTwiceTheFingerLessTwo) {
  const struct {
    double offset, rise, moved_to;
  } moves[]{{800, 1, 800}, {800, 10, 818}, {800, -10, 782},
            {0, -10, 0},   {0, 10, 18},    {last_offset, 10, last_offset}};
  for (const auto& move : moves) {
    // A rise of 10 gives speed 20, of which advance takes 2, so 800 becomes 818. A rise of 1 gives
    // 2, and nothing is left to move by.
    const Glide held{move.offset, held_speed(move.offset, move.rise, last_offset)};
    EXPECT_EQ(advance(held, last_offset).offset, move.moved_to) << move.offset << " by " << move.rise;
  }
}

}  // namespace
}  // namespace moss
