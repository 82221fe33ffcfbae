// The PC speaker's sound: a square wave of one frequency, or silence.
#pragma once

#include <cstdint>
#include <span>

namespace hosts::window {

class SquareWave {
 public:
  SquareWave(int sample_rate, std::int16_t amplitude) : sample_rate_(sample_rate), amplitude_(amplitude) {}

  // 0 or less: silence. The phase carries on across changes, as the speaker's timer did.
  void set_frequency(double hz) { step_ = hz > 0 ? hz / sample_rate_ : 0; }

  // The next samples. The phase is kept as a fraction of a period in floating point, so
  // a pitch that is no whole number of samples neither drifts nor rounds.
  void fill(std::span<std::int16_t> samples);

 private:
  int sample_rate_;
  std::int16_t amplitude_;
  double step_ = 0;   // periods per sample
  double phase_ = 0;  // 0 <= phase < 1
};

}  // namespace hosts::window
