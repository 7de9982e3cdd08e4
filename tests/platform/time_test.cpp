/*
 * Covers the pace of steps, the virtual clock with the web that takes its date from it, and
 * calendar conversion past 2038. The virtual clock moves when a test advances or shifts it, so
 * those results are exact, while the last test uses the real system clock under a time zone it
 * sets and puts back.
 */
#include <cstdlib>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/headless/headless_device.hpp"
#include "platform/headless/virtual_web.hpp"
#include "platform/time/step_pace.hpp"
#include "platform/time/system_clock.hpp"
#include "platform/time/virtual_clock.hpp"

namespace moss {
namespace {

using namespace std::chrono_literals;

// A step that is 5 or 50 ms late leaves the next one due at its regular time, so the game catches
// up. After 10 s the schedule restarts from the present, and the missed steps are dropped.
TEST(StepPace, AShortDelayIsMadeUpForAndALongOneIsLetGo) {
  const StepTime due{1h};
  EXPECT_EQ(next_step_due(due, due + 5ms), due + step_length);
  EXPECT_EQ(next_step_due(due, due + 50ms), due + step_length);
  EXPECT_EQ(next_step_due(due, due + 10s), due + 10s);
}

TEST(VirtualTime, StepsMoveBothClocksAndAShiftOnlyTheWallClock) {
  VirtualClock clock({2025, 12, 31, 23, 59, 59});
  for (int step = 0; step < steps_per_second; ++step) clock.advance_one_step();
  EXPECT_EQ(clock.local_now(), (DateTime{2026, 1, 1, 0, 0, 0}));

  // From midnight, 60.5 seconds back is 23:58:59.5, shown as second 59. The running time keeps the
  // 1000 ms of the steps.
  clock.shift(-60.5);
  EXPECT_EQ(clock.local_now(), (DateTime{2025, 12, 31, 23, 58, 59}));
  EXPECT_EQ(clock.running_ms(), 1000);
}

TEST(VirtualTime, TheWebTellsTheClocksDateUnlessOffline) {
  const VirtualClock clock({2001, 12, 6, 9, 5, 0});
  HeadlessDevice device({1280, 720}, "en", true);
  MessageQueue messages;
  VirtualWeb web(messages, clock, device);

  web.get("https://example.com/");
  // Being offline still brings a reply, with status -1 and no headers, so a caller waiting for an
  // answer gets one.
  device.online = false;
  web.get("https://example.com/");

  const auto replies = messages.take();
  EXPECT_EQ(response_header(replies.at(0), "Date"), "Thu, 06 Dec 2001 09:05:00 GMT");
  EXPECT_EQ(response_header(replies.at(1), "Date"), std::nullopt);
  EXPECT_EQ(replies[1].number("status"), -1);
}

// The browser's time_t is of 32 bits, and ends in January 2038.
TEST(Calendar, ASystemWithANarrowTimeIsAskedAboutTheSameTimeOfAnEarlierYear) {
  constexpr Timestamp earliest = std::numeric_limits<std::int32_t>::min();
  constexpr Timestamp latest = std::numeric_limits<std::int32_t>::max();
  const Timestamp moments[]{from_utc({2040, 7, 1, 12, 0, 0}), from_utc({2096, 2, 29, 0, 0, 1}),
                            from_utc({2099, 12, 31, 23, 0, 0})};
  // The weekday must agree because daylight saving rules name weekdays. The leap day also needs an
  // earlier leap year: 29 February 2096 is a Wednesday, as it was in 2012.
  for (const Timestamp moment : moments) {
    const Timestamp asked = same_time_of_year_within(moment, earliest, latest);
    EXPECT_GE(asked, earliest);
    EXPECT_LE(asked, latest);
    EXPECT_EQ(weekday_of(asked), weekday_of(moment));
    const DateTime wanted = to_utc(moment), got = to_utc(asked);
    EXPECT_EQ(std::tie(got.month, got.day, got.hour), std::tie(wanted.month, wanted.day, wanted.hour));
  }
  // A moment already within the range comes back unchanged.
  EXPECT_EQ(same_time_of_year_within(from_utc({2026, 6, 15, 12, 0, 0}), earliest, latest),
            from_utc({2026, 6, 15, 12, 0, 0}));
}

TEST(Calendar, TheDevicesClockKeepsItsTimeZoneBeyond2038) {
  const char* const zone = std::getenv("TZ");
  // Copied, since setenv may invalidate the text that getenv returned.
  const std::string was = zone ? zone : "";
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
  const SystemClock clock;
  // Summer time adds two hours in July. In December one hour is added, which carries 23:30 into
  // the next year.
  for (const auto& [utc, local] :
       {std::pair(DateTime{2040, 7, 1, 12, 0, 0}, DateTime{2040, 7, 1, 14, 0, 0}),
        std::pair(DateTime{2040, 12, 31, 23, 30, 0}, DateTime{2041, 1, 1, 0, 30, 0})}) {
    EXPECT_EQ(clock.to_local(from_utc(utc)), local);
    EXPECT_EQ(clock.from_local(local), from_utc(utc));
  }
  EXPECT_GT(clock.now(), from_utc({2025, 1, 1, 0, 0, 0}));
  // An unset variable and an empty one differ, so each is restored in its own way.
  zone ? ::setenv("TZ", was.c_str(), 1) : ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace moss
