/*
 * Plays a script's commands into the game on the game's own thread, whenever a poll, a key wait or
 * a delay carries the virtual clock to their time. All three go through advance(), which moves the
 * clock, counts the call and enters run_due() once something is due. A second thread watches that
 * count in real time and shares nothing else with the game's thread but the finished flag, under
 * its mutex. The script's end leaves through the game as a thrown pc::HostClosed.
 */
#include "hosts/headless/headless_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "replay/virtual_clock.h"
#include "text/codepage.h"

namespace hosts {

namespace {

using replay::poll_cost_us;
using replay::ScriptCommand;
constexpr std::int64_t morning_us = 8LL * 3600 * 1000 * 1000;  // the virtual day starts at 8:00
constexpr auto stuck_after = std::chrono::seconds(10);

}  // namespace

HeadlessHost::HeadlessHost(replay::ReplayScript script, pc::PointingDevice device,
                           ScreenWriter screen_writer)
    : script_(std::move(script)), device_(device), screen_writer_(std::move(screen_writer)) {
  // Where no thread can start (a build for the browser has none), the replay runs
  // unwatched and whoever runs it keeps the time.
  try {
    start_watchdog();
  } catch (const std::system_error&) {
  }
}

void HeadlessHost::start_watchdog() {
  watchdog_ = std::thread([this] {
    std::uint64_t seen = polls_.load();
    auto last_change = std::chrono::steady_clock::now();
    std::unique_lock lock(watchdog_mutex_);
    // Sleeps with the mutex released, so the destructor can set the flag; once it is set the loop
    // ends without waiting out the 100 ms.
    while (!watchdog_wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return finished_; })) {
      const std::uint64_t now_seen = polls_.load();
      const auto now = std::chrono::steady_clock::now();
      if (now_seen != seen) {
        seen = now_seen;
        last_change = now;
      } else if (now - last_change > stuck_after) {
        std::fputs("vrbol: the game stopped polling for 10 seconds; replay stopped\n", stderr);
        // The stuck thread cannot be unwound or joined, so the process ends here with status 3 and
        // no destructors run.
        std::_Exit(3);
      }
    }
  });
}

HeadlessHost::~HeadlessHost() {
  {
    std::lock_guard lock(watchdog_mutex_);
    finished_ = true;
  }
  watchdog_wake_.notify_one();
  // Not joinable if the thread never started.
  if (watchdog_.joinable()) watchdog_.join();
}

void HeadlessHost::run_due(pc::InputSink& sink) {
  if (!pointer_placed_) {
    sink.pointer_at_cell(40, 12);  // a script starts with the pointer mid-screen
    pointer_placed_ = true;
  }
  // Relies on commands standing in time order, since it stops at the first later one. A long delay
  // can make several due, and they run together in script order.
  while (next_ < script_.commands.size() && script_.commands[next_].at_us <= clock_us_) {
    const ScriptCommand& c = script_.commands[next_++];
    switch (c.kind) {
      case ScriptCommand::Kind::move:
        sink.pointer_at_cell(c.column, c.row);
        break;
      case ScriptCommand::Kind::buttons:
        sink.buttons_changed(c.buttons);
        break;
      case ScriptCommand::Kind::key:
        if (c.key)
          sink.key_pressed(*c.key, c.modifiers);
        else
          sink.character_typed(c.character, c.modifiers);
        break;
      case ScriptCommand::Kind::wait:
        break;
      case ScriptCommand::Kind::screen:
        if (screen_writer_) screen_writer_(sink.current_frame(), c.file);
        break;
      case ScriptCommand::Kind::note:
        sink.read_aloud(pc::TextKind::window, text::utf8_to_kamenicky(c.note));
        break;
    }
  }
  // Tested after the loop, so a command timed exactly at the end still runs.
  if (clock_us_ >= script_.end_us) throw pc::HostClosed{pc::Ending::script};
  const std::int64_t next = next_ < script_.commands.size() ? script_.commands[next_].at_us : script_.end_us;
  // Capped, so a command timed past the end cannot put the end off.
  next_due_us_ = std::min(next, script_.end_us);
}

void HeadlessHost::advance(pc::InputSink& sink, std::int64_t us) {
  clock_us_ += us;
  // Only this thread counts, so a plain store does: no locked add on every poll.
  polls_.store(polls_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  // With the clock at 400,000 and a command at 1,000,000, a delay of 700 ms lands on 1,100,000 and
  // the command runs then.
  if (clock_us_ >= next_due_us_) run_due(sink);
}

void HeadlessHost::poll(pc::InputSink& sink) { advance(sink, poll_cost_us); }

void HeadlessHost::wait(pc::InputSink& sink, bool for_key) {
  if (!for_key) return;  // the clock moves with the polls themselves
  const std::int64_t next = next_ < script_.commands.size() ? script_.commands[next_].at_us : script_.end_us;
  // At least one poll's cost, so the clock moves even when the next command is due already, as one
  // at 0 is before the first poll.
  advance(sink, std::max<std::int64_t>(next - clock_us_, poll_cost_us));
}

// The long long factor keeps a long delay from overflowing int.
void HeadlessHost::delay(pc::InputSink& sink, int milliseconds) { advance(sink, milliseconds * 1000LL); }

std::int64_t HeadlessHost::time_of_day_us() { return script_.start_time_of_day_us.value_or(morning_us) + clock_us_; }

void HeadlessHost::finish(pc::Ending, const pc::Frame&) {}

}  // namespace hosts
