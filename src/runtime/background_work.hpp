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

/// Runs errands, the oldest first, so that they are done by the time they are needed. The game cannot tell
/// whether they were: it only waits less.
class BackgroundWork {
 public:
  enum class Workers {
    threads,  ///< Threads of its own.
    host,     ///< None: whoever hosts the game runs the errands in its spare time, by `run_one`.
  };

  explicit BackgroundWork(Workers workers = Workers::threads) : workers_(workers) {}
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
  ~BackgroundWork();

  /// An errand that its owner has dropped is skipped.
  void add(std::weak_ptr<Errand> errand);

  /// Does the oldest errand that is still wanted, on this thread. False when there was none.
  bool run_one();

 private:
  void work();
  /// Null once it is time to stop.
  std::shared_ptr<Errand> wait_for_errand();
  /// Under the lock. Null when there is none.
  std::shared_ptr<Errand> take_errand();

  Workers workers_;
  std::mutex mutex_;
  std::condition_variable added_;
  std::deque<std::weak_ptr<Errand>> errands_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;  ///< Started by the first errand, and joined before the rest goes.
};

}  // namespace moss
