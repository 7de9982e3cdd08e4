#include "runtime/background_work.hpp"

#include <utility>

namespace moss {
namespace {

/// With one, a room's large background would hold up everything else in it.
constexpr std::size_t thread_count = 3;

void see_through(Errand& errand) {
  try {
    errand.see_through();
  } catch (const std::exception&) {
    // It still counts as not done, so its owner meets the fault on the game's own thread.
  }
}

}  // namespace

BackgroundWork::~BackgroundWork() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  added_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void BackgroundWork::add(std::weak_ptr<Errand> errand) {
  while (workers_ == Workers::threads && threads_.size() < thread_count) {
    threads_.emplace_back([this] { work(); });
  }
  const std::lock_guard lock(mutex_);
  errands_.push_back(std::move(errand));
  added_.notify_one();
}

bool BackgroundWork::run_one() {
  std::shared_ptr<Errand> errand;
  {
    const std::lock_guard lock(mutex_);
    errand = take_errand();
  }
  if (errand) see_through(*errand);
  return errand != nullptr;
}

void BackgroundWork::work() {
  while (const auto errand = wait_for_errand()) see_through(*errand);
}

std::shared_ptr<Errand> BackgroundWork::wait_for_errand() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (auto errand = take_errand()) return errand;
    added_.wait(lock, [this] { return stopping_ || !errands_.empty(); });
  }
  return nullptr;
}

std::shared_ptr<Errand> BackgroundWork::take_errand() {
  while (!errands_.empty()) {
    auto errand = errands_.front().lock();
    errands_.pop_front();
    if (errand) return errand;
  }
  return nullptr;
}

}  // namespace moss
