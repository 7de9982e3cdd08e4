#pragma once

#include <ctime>

#include "platform/clock.hpp"

namespace moss {

DateTime to_date_time(const std::tm& fields);
/// Leaves it to the system to say whether summer time applies.
std::tm to_tm(const DateTime& date);

DateTime to_utc(Timestamp moment);
Timestamp from_utc(const DateTime& date);

}  // namespace moss
