/*
 * Counts an instance's alarms down step by step and runs the action at zero.
 */
#include "runtime/world/alarm.hpp"

#include <algorithm>

#include "runtime/engine.hpp"

namespace moss {

Alarm::Alarm(Instance& owner, std::function<void()> action) : owner_(owner), action_(std::move(action)) {
  owner_.alarms_.push_back(this);
}

Alarm::~Alarm() {
  std::erase(owner_.alarms_, this);
}

void Alarm::set(int steps) {
  remaining_ = std::max(steps, 1);
  set_in_step_ = owner_.engine().step_count();
}

void Alarm::tick(std::int64_t step) {
  // Set to 3 in step 10, it skips that step's tick and fires in step 13.
  if (running() && step != set_in_step_ && --remaining_ == 0) action_();
}

}  // namespace moss
