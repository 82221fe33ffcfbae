// The scripted host: input from a replay script, a virtual clock, no output but files.
// Every read of the mouse and every key test advances the clock by 10 µs; delays advance
// it by their length; a key read on an empty buffer moves it to the next command. The run
// is deterministic, and a game that stops polling is stopped after 10 real seconds.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "pc/host.h"
#include "replay/script.h"

namespace hosts {

class HeadlessHost : public pc::Host {
 public:
  // Writes the screen as it is to a file, for the script's screen command.
  using ScreenWriter = std::function<void(const pc::Frame& frame, const std::string& file)>;
  HeadlessHost(replay::ReplayScript script, pc::PointingDevice device, ScreenWriter screen_writer = {});
  ~HeadlessHost() override;

  pc::PointingDevice pointing_device() const override { return device_; }
  void poll(pc::InputSink& sink) override;
  void present(const pc::Frame&) override {}
  void wait(pc::InputSink& sink, bool for_key) override;
  void delay(pc::InputSink& sink, int milliseconds) override;
  void tone(int) override {}
  void silence() override {}
  std::int64_t time_of_day_us() override;
  void finish(pc::Ending, const pc::Frame&) override;

  std::int64_t clock_us() const { return clock_us_; }

 private:
  void start_watchdog();
  void advance(pc::InputSink& sink, std::int64_t us);
  void run_due(pc::InputSink& sink);

  replay::ReplayScript script_;
  pc::PointingDevice device_;
  ScreenWriter screen_writer_;
  std::size_t next_ = 0;
  bool pointer_placed_ = false;
  std::int64_t clock_us_ = 0;
  std::int64_t next_due_us_ = 0;  // when run_due next has something to do

  std::atomic<std::uint64_t> polls_{0};
  std::mutex watchdog_mutex_;
  std::condition_variable watchdog_wake_;
  bool finished_ = false;
  std::thread watchdog_;
};

}  // namespace hosts
