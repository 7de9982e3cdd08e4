#pragma once

#include <cstdint>
#include <functional>

namespace moss {

class Instance;

/// A countdown in steps. It is a member of its instance (or of one of the instance's parts), and an
/// instance's alarms fire in the order in which they are declared.
class Alarm {
 public:
  Alarm(Instance& owner, std::function<void()> action);
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;
  ~Alarm();

  /// Fires so many steps after the current one, and no sooner than in the next.
  void set(int steps);
  void cancel() { remaining_ = 0; }

  bool running() const { return remaining_ > 0; }
  int remaining() const { return remaining_; }

 private:
  friend class Instance;
  void tick(std::int64_t step);

  Instance& owner_;
  std::function<void()> action_;
  int remaining_ = 0;
  std::int64_t set_in_step_ = -1;
};

}  // namespace moss
