/*
 * Turns a running phase into samples; the phase outlives each call, so one buffer continues the
 * wave where the last stopped.
 */
#include "hosts/window/square_wave.h"

#include <algorithm>

namespace hosts::window {

void SquareWave::fill(std::span<std::int16_t> samples) {
  if (step_ == 0) {
    std::fill(samples.begin(), samples.end(), std::int16_t{0});
    return;
  }
  for (std::int16_t& sample : samples) {
    sample = phase_ < 0.5 ? amplitude_ : static_cast<std::int16_t>(-amplitude_);
    phase_ += step_;
    // Keeps only the fraction: 0.75 + 0.5 becomes 0.25.
    phase_ -= static_cast<int>(phase_);
  }
}

}  // namespace hosts::window
