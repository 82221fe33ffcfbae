// The recorder under a flood of input: a host that hands over a million characters at each
// of 13 calls, as a paste bomb into a terminal would while the game waits, 13 million in
// all. Prints how much the process's peak memory grew and the time per input; the recorder
// holds a fixed buffer, so the growth stays the same however much comes at once.
//   usage: bench_recorder_flood [INPUTS_PER_CALL]   (default 1000000)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "pc/session_recorder.h"

namespace {

struct FloodingHost final : pc::Host {
  int per_call = 1'000'000;
  pc::PointingDevice pointing_device() const override { return pc::PointingDevice::driver; }
  void flood(pc::InputSink& sink) {
    for (int k = 0; k < per_call; ++k) sink.character_typed(U'a' + k % 26, 0);
  }
  void poll(pc::InputSink& sink) override { flood(sink); }
  void present(const pc::Frame&) override {}
  void wait(pc::InputSink& sink, bool) override { flood(sink); }
  void delay(pc::InputSink& sink, int) override { flood(sink); }
  void tone(int) override {}
  void silence() override {}
  void finish(pc::Ending, const pc::Frame&) override {}
};

struct Keyboard final : pc::InputSink {
  long long keys = 0;
  void pointer_moved(int, int) override {}
  void buttons_changed(std::uint16_t) override {}
  void key_pressed(pc::Key, unsigned) override { ++keys; }
  void character_typed(char32_t, unsigned) override { ++keys; }
  pc::Frame current_frame() const override { return {}; }
};

long peak_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int calls = 13;
  std::ofstream script("/dev/null");
  FloodingHost host;
  if (argc > 1) host.per_call = std::atoi(argv[1]);
  Keyboard machine;
  pc::SessionRecorder recorder(host, script, 0, {});
  const long before = peak_kib();
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < calls; ++k) {
    if (k % 2) recorder.poll(machine);
    else recorder.wait(machine, true);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double inputs = 1.0 * calls * host.per_call;
  std::printf("recorder flood: %.1f M inputs, %lld handed over, peak memory grew %ld KiB, %.0f ns per input\n",
              inputs / 1e6, machine.keys, peak_kib() - before, seconds * 1e9 / inputs);
}
