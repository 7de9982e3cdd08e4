#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace moss {

/// Shares the processors among loops, also among loops within loops.
class Workers {
 public:
  Workers();

  /// Runs `task` for 0 up to `count`, on this thread and on any that fall free meanwhile. When tasks throw,
  /// the exception of the lowest number goes on.
  void for_each(std::size_t count, const std::function<void(std::size_t)>& task);

 private:
  bool borrow();

  std::atomic<int> spare_;
};

}  // namespace moss
