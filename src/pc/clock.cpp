/*
 * Builds the time of day from a single clock reading, so seconds and microseconds belong to the
 * same instant.
 */
#include "pc/clock.h"

#include <chrono>
#include <ctime>

namespace pc {

std::int64_t local_time_of_day_us() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const std::tm local = *std::localtime(&seconds);  // one thread: the static result is ours
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  // 01:02:03.5 gives 3723 * 1,000,000 + 500,000 = 3,723,500,000.
  return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1'000'000 + us % 1'000'000;
}

}  // namespace pc
