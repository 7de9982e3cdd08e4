#pragma once

#include <chrono>

#include "platform/clock.hpp"

namespace moss {

/// The device's clock, in its time zone.
class SystemClock final : public Clock {
 public:
  Timestamp now() const override;
  double running_ms() const override;
  DateTime to_local(Timestamp moment) const override;
  Timestamp from_local(const DateTime& local) const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace moss
