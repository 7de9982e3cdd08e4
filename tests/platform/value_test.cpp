/*
 * Checks number conversions: double to text and back, strict parsing, and narrowing to int.
 */
#include "platform/value.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace moss {
namespace {

// Negative zero is written without its sign, yet still compares equal when read back.
TEST(Numbers, AreWrittenBrieflyAndReadBackTheSame) {
  const std::pair<double, std::string> cases[] = {
      {3, "3"}, {-0.0, "0"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {1e18, "1000000000000000000"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(to_text(number), text);
    EXPECT_EQ(parse_number(text), number);
  }
}

TEST(Numbers, OnlyAWholeTextOfAFiniteNumberParses) {
  EXPECT_EQ(parse_number(" +1.5e2\r\n"), 150);
  for (const char* text : {"", " ", "12 coins", "1,5", "+-1", "nan", "inf", "1e999"}) {
    EXPECT_EQ(parse_number(text), std::nullopt) << text;
  }
}

// Fractions are cut towards zero, values out of range stop at the nearest limit, and NaN becomes
// 0.
TEST(Numbers, AnyOfThemMakesAnInt) {
  EXPECT_EQ(to_int(-2.9), -2);
  EXPECT_EQ(to_int(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(to_int(-INFINITY), std::numeric_limits<int>::min());
  EXPECT_EQ(to_int(NAN), 0);
}

}  // namespace
}  // namespace moss
