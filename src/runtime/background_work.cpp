#include "runtime/background_work.hpp"

#include <utility>

namespace moss {
namespace {

/// With one, a room's large background would hold up everything else in it.
constexpr std::size_t thread_count = 3;

}  // namespace

void BackgroundWork::add(std::weak_ptr<Errand> errand) {
  while (threads_.size() < thread_count) {
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
  const std::lock_guard lock(mutex_);
  errands_.push_back(std::move(errand));
  added_.notify_one();
}

void BackgroundWork::work(const std::stop_token& stop) {
  while (const auto errand = wait_for_errand(stop)) {
    try {
      errand->see_through();
    } catch (const std::exception&) {
      continue;  // It still counts as not done, so its owner meets the fault on the game's own thread.
    }
  }
}

std::shared_ptr<Errand> BackgroundWork::wait_for_errand(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (added_.wait(lock, stop, [this] { return !errands_.empty(); }) && !stop.stop_requested()) {
    auto errand = errands_.front().lock();
    errands_.pop_front();
    if (errand) return errand;
  }
  return nullptr;
}

}  // namespace moss
