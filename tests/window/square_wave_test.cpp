/*
 * Fills sample buffers and counts sign changes to check pitch, level and silence. The wave keeps
 * its frequency and its place in the period between fill calls, so a tone cut into pieces must
 * count like an unbroken one.
 */
#include "hosts/window/square_wave.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sign changes in the samples: two a period.
int edges(const std::vector<std::int16_t>& s) {
  int n = 0;
  for (std::size_t k = 1; k < s.size(); ++k) n += (s[k] > 0) != (s[k - 1] > 0);
  return n;
}

TEST(SquareWave, PitchHoldsOverAWholeSecondEvenWhenNoWholeNumberOfSamples) {
  for (int hz : {200, 440, 800, 1193, 7001}) {
    hosts::window::SquareWave wave(48000, 1000);
    wave.set_frequency(hz);
    std::vector<std::int16_t> second(48000);
    for (std::size_t at = 0; at < second.size(); at += 480)  // in audio-callback sized pieces
      wave.fill(std::span(second).subspan(at, 480));
    // At 7001 Hz a period is about 6.86 samples; rounded to 7 it would give some 13714 edges, not
    // 14002.
    EXPECT_NEAR(edges(second), 2 * hz, 1) << hz;
    for (std::int16_t s : second) ASSERT_TRUE(s == 1000 || s == -1000);
  }
}

TEST(SquareWave, SilenceIsZeroAndTheToneComesBack) {
  hosts::window::SquareWave wave(44100, 500);
  // The 7s prove that silence is written, not skipped.
  std::vector<std::int16_t> samples(441, 7);
  wave.fill(samples);
  EXPECT_EQ(samples, std::vector<std::int16_t>(441, 0));
  wave.set_frequency(100);
  wave.fill(samples);
  EXPECT_EQ(edges(samples), 1);  // one half period up, then down
  wave.set_frequency(0);
  wave.fill(samples);
  EXPECT_EQ(samples, std::vector<std::int16_t>(441, 0));
}

}  // namespace
