/*
 * Reduces several deadlines to one timeout, skipping the negative ones.
 */
#include "hosts/window/wake.h"

#include <algorithm>
#include <limits>

namespace hosts::window {

int sleep_ms(std::initializer_list<std::int64_t> stretches_us) {
  std::int64_t first = -1;
  for (std::int64_t us : stretches_us)
    if (us >= 0 && (first < 0 || us < first)) first = us;
  if (first < 0) return -1;
  // 1000 us gives 1 ms, 1001 gives 2; the cap keeps the cast within int.
  return static_cast<int>(std::min<std::int64_t>((first + 999) / 1000, std::numeric_limits<int>::max()));
}

}  // namespace hosts::window
