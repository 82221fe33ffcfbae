// DOS's time of day: the local time since midnight.
#pragma once

#include <cstdint>

namespace pc {

// Microseconds since local midnight, from the system's clock and time zone.
std::int64_t local_time_of_day_us();

}  // namespace pc
