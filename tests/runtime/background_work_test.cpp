/*
 * Checks that, with no worker threads, added errands wait until run_one is called, which then runs
 * them in the order they were added. An errand whose owner let go of it is passed over, and one
 * its owner has already seen through uses up a call without running again.
 */
#include "runtime/background_work.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moss {
namespace {

struct Note final : Errand {
  Note(std::vector<std::string>& done, std::string name) : done_(done), name_(std::move(name)) {}
  void run() override { done_.push_back(name_); }

  std::vector<std::string>& done_;
  std::string name_;
};

TEST(BackgroundWork, WithoutThreadsTheHostRunsTheOldestWantedErrandOneAtATime) {
  BackgroundWork work(BackgroundWork::Workers::host);
  std::vector<std::string> done;
  const auto first = std::make_shared<Note>(done, "first");
  auto dropped = std::make_shared<Note>(done, "dropped");
  const auto last = std::make_shared<Note>(done, "last");
  for (const auto& errand : {first, dropped, last}) work.add(errand);
  // The loop's list gave up its copies when the loop ended, so no reference is left here.
  dropped.reset();
  EXPECT_TRUE(done.empty());

  last->see_through();  // Wanted sooner, by its owner.
  EXPECT_TRUE(work.run_one());
  EXPECT_EQ(done, (std::vector<std::string>{"last", "first"}));
  EXPECT_TRUE(work.run_one());  // The last again, which does nothing a second time.
  EXPECT_FALSE(work.run_one());
  EXPECT_EQ(done, (std::vector<std::string>{"last", "first"}));
}

}  // namespace
}  // namespace moss
