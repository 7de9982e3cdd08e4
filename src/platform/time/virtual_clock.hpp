#pragma once

#include <cmath>
#include <cstdint>

#include "platform/clock.hpp"
#include "platform/time/calendar.hpp"

namespace moss {

/// A clock that moves only when it is told to. Its time zone is UTC, so a run is the same anywhere.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(const DateTime& start) : start_(from_utc(start)) {}

  void advance_one_step() { ++steps_; }
  /// Moves the wall clock alone, either way, as the player could.
  void shift(double seconds) { shift_ += seconds; }

  Timestamp now() const override { return start_ + static_cast<Timestamp>(std::floor(elapsed() + shift_)); }
  double running_ms() const override { return elapsed() * 1000; }
  DateTime to_local(Timestamp moment) const override { return to_utc(moment); }
  Timestamp from_local(const DateTime& local) const override { return from_utc(local); }

 private:
  double elapsed() const { return static_cast<double>(steps_) / steps_per_second; }

  Timestamp start_;
  std::int64_t steps_ = 0;
  double shift_ = 0;
};

}  // namespace moss
