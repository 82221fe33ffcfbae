// For benchmarks: when VRBOL_FRAME_TIMES names a file, a host notes when it showed each
// frame and writes the times there at the end (CLOCK_MONOTONIC nanoseconds, one a line),
// so a benchmark can count the frames of any stretch of a run. Otherwise it costs a test.
#pragma once

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace hosts {

class FrameTimes {
 public:
  void shown() {
    if (!file_) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    times_.push_back(now.tv_sec * 1'000'000'000LL + now.tv_nsec);
  }
  ~FrameTimes() {
    if (!file_) return;
    std::ofstream out(file_);
    for (std::int64_t t : times_) out << t << '\n';
  }

 private:
  const char* file_ = std::getenv("VRBOL_FRAME_TIMES");
  std::vector<std::int64_t> times_;
};

}  // namespace hosts
