#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace moss {

/// Work that is done once, by whichever thread gets to it first.
class Errand {
 public:
  virtual ~Errand() = default;

  /// Returns when it is done, here or elsewhere.
  void see_through() { std::call_once(done_, &Errand::run, this); }

 private:
  /// May touch neither the game nor OpenGL.
  virtual void run() = 0;

  std::once_flag done_;
};

/// Runs errands on threads of its own, the oldest first, so that they are done by the time they are needed.
/// The game cannot tell whether they were: it only waits less.
class BackgroundWork {
 public:
  /// An errand that its owner has dropped is skipped.
  void add(std::weak_ptr<Errand> errand);

 private:
  void work(const std::stop_token& stop);
  /// Null once it is time to stop.
  std::shared_ptr<Errand> wait_for_errand(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<std::weak_ptr<Errand>> errands_;
  std::vector<std::jthread> threads_;  ///< Started by the first errand, and joined before the rest goes.
};

}  // namespace moss
