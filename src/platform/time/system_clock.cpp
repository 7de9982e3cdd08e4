#include "platform/time/system_clock.hpp"

#include <ctime>

#include "platform/time/calendar.hpp"

namespace moss {

Timestamp SystemClock::now() const {
  return std::time(nullptr);
}

double SystemClock::running_ms() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::to_local(Timestamp moment) const {
  std::tm fields{};
  const auto seconds = static_cast<std::time_t>(moment);  // Of 32 bits in the browser.
  return ::localtime_r(&seconds, &fields) ? to_date_time(fields) : DateTime{};
}

Timestamp SystemClock::from_local(const DateTime& local) const {
  std::tm fields = to_tm(local);
  return std::mktime(&fields);
}

}  // namespace moss
