#pragma once

#include <cstdint>

namespace moss {

inline constexpr int steps_per_second = 30;

/// Seconds since the start of 1970, UTC.
using Timestamp = std::int64_t;

struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;

  /// The wall clock. The player can set it, so it may jump either way.
  virtual Timestamp now() const = 0;
  /// Milliseconds since the program started; never jumps.
  virtual double running_ms() const = 0;

  virtual DateTime to_local(Timestamp moment) const = 0;
  virtual Timestamp from_local(const DateTime& local) const = 0;

  DateTime local_now() const { return to_local(now()); }
};

}  // namespace moss
