#include <gtest/gtest.h>

#include "platform/headless/headless_device.hpp"
#include "platform/headless/virtual_web.hpp"
#include "platform/time/step_pace.hpp"
#include "platform/time/virtual_clock.hpp"

namespace moss {
namespace {

using namespace std::chrono_literals;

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
  device.online = false;
  web.get("https://example.com/");

  const auto replies = messages.take();
  EXPECT_EQ(response_header(replies.at(0), "Date"), "Thu, 06 Dec 2001 09:05:00 GMT");
  EXPECT_EQ(response_header(replies.at(1), "Date"), std::nullopt);
  EXPECT_EQ(replies[1].number("status"), -1);
}

}  // namespace
}  // namespace moss
