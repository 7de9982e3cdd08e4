#include "platform/time/system_clock.hpp"

#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "platform/time/calendar.hpp"

namespace moss {

Timestamp SystemClock::now() const {
#ifdef __EMSCRIPTEN__
  // The page's own clock, in milliseconds: what the system reads of it there has a time_t of 32 bits.
  return static_cast<Timestamp>(std::floor(emscripten_date_now() / 1000));
#else
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())
      .time_since_epoch()
      .count();
#endif
}

double SystemClock::running_ms() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::to_local(Timestamp moment) const {
  return to_utc(moment + local_utc_offset(moment));
}

// Of two moments that a change of summer time gives the same local time, the system's offset chooses one.
Timestamp SystemClock::from_local(const DateTime& local) const {
  const Timestamp as_if_utc = from_utc(local);
  return as_if_utc - local_utc_offset(as_if_utc - local_utc_offset(as_if_utc));
}

}  // namespace moss
