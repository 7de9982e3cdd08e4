/*
 * Runs numbered tasks on the calling thread and on borrowed ones, all taking their numbers from
 * one shared counter.
 */
#include "bake/workers.hpp"

#include <exception>
#include <thread>
#include <vector>

namespace moss {

Workers::Workers() : spare_(static_cast<int>(std::thread::hardware_concurrency()) - 1) {}

void Workers::for_each(std::size_t count, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::exception_ptr> failures(count);
  const auto run_next = [&] {
    const std::size_t number = next++;
    try {
      if (number < count) task(number);
    } catch (...) {
      failures[number] = std::current_exception();
    }
  };

  std::vector<std::jthread> borrowed;
  while (next < count) {
    // Borrows only while tasks outnumber threads: 4 tasks get at most 3 helpers besides this
    // thread.
    while (next + borrowed.size() + 1 < count && borrow()) {
      borrowed.emplace_back([&] {
        while (next < count) run_next();
        ++spare_;
      });
    }
    run_next();
  }
  ++spare_;  // This thread only waits from here on.
  // Joins the helpers, so that each failure is in its slot before the loop below reads them.
  borrowed.clear();
  --spare_;

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

bool Workers::borrow() {
  if (--spare_ >= 0) return true;
  ++spare_;
  return false;
}

}  // namespace moss
