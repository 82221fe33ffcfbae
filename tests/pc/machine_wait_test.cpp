// How the machine sleeps: input that arrives in a wait ends it and is all read before the
// machine sleeps again, and what comes while the game waits only for a key is past.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "memory_storage.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace {

// A host whose every wait hands over the next batch of input, and counts the waits.
class BatchHost : public pc::Host {
 public:
  explicit BatchHost(std::vector<std::function<void(pc::InputSink&)>> batches) : batches_(std::move(batches)) {}
  pc::PointingDevice pointing_device() const override { return pc::PointingDevice::driver; }
  void poll(pc::InputSink&) override {}
  void present(const pc::Frame&) override {
    ++presents;
    if (on_present) on_present();
  }
  void wait(pc::InputSink& sink, bool) override {
    if (waits < batches_.size()) batches_[waits](sink);
    ++waits;
  }
  void delay(pc::InputSink&, int) override {}
  void tone(int) override {}
  void silence() override {}
  std::int64_t time_of_day_us() override { return clock_us_ += 1000; }
  void finish(pc::Ending, const pc::Frame&) override {}

  std::size_t waits = 0;
  std::size_t presents = 0;
  std::function<void()> on_present;

 private:
  std::vector<std::function<void(pc::InputSink&)>> batches_;
  std::int64_t clock_us_ = 0;
};

struct Rig {
  explicit Rig(std::vector<std::function<void(pc::InputSink&)>> batches)
      : host(std::move(batches)), machine(host, pc::DosFiles(std::make_unique<testing_support::MemoryStorage>())) {}
  std::uint16_t read_buttons() { return machine.mouse_read().bx; }
  BatchHost host;
  pc::Machine machine;
};

void click(pc::InputSink& s) {
  s.buttons_changed(pc::left_button);
  s.buttons_changed(0);
}

TEST(MachineWait, AClickThatEndsAWaitIsReadWholeBeforeTheNextSleep) {
  Rig rig({click});
  while (rig.read_buttons() == 0) {}
  while (rig.read_buttons() != 0) {}
  EXPECT_EQ(rig.host.waits, 1u);  // the release was already there: no second sleep
}

// The intro's wait for a click: it reads the mouse and tests the keyboard in turn until the
// press, then takes the keys typed meanwhile and waits for the release. The release that
// came with the press waits in the driver: testing the keyboard must not sleep on it.
TEST(MachineWait, TestingTheKeyboardNeverSleepsOnAQueuedButtonChange) {
  Rig rig({click});
  while (rig.read_buttons() == 0) EXPECT_FALSE(rig.machine.key_pressed());
  EXPECT_FALSE(rig.machine.key_pressed());
  while (rig.machine.key_pressed()) rig.machine.read_key();
  while (rig.read_buttons() != 0) {}
  EXPECT_EQ(rig.host.waits, 1u);
}

TEST(MachineWait, AKeyAlreadyInTheBufferIsNeverSleptOn) {
  Rig rig({[](pc::InputSink& s) { s.character_typed(U'a', 0); }, [](pc::InputSink& s) { s.character_typed(U'b', 0); }});
  while (!rig.machine.key_pressed()) {}
  const std::size_t waits = rig.host.waits;
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(rig.machine.key_pressed());
  EXPECT_EQ(rig.host.waits, waits);
  EXPECT_EQ(rig.machine.read_key(), 'a');
}

TEST(MachineWait, ClicksMadeWhileTheGameWaitsForAKeyArePast) {
  struct Case {
    const char* what;
    std::function<void(pc::InputSink&)> during_the_key_wait;
    std::vector<std::uint16_t> readings;
  } cases[] = {
      {"a click", [](pc::InputSink& s) { click(s); s.key_pressed(pc::Key::enter, 0); }, {0, 0}},
      {"a press still held", [](pc::InputSink& s) { s.buttons_changed(pc::left_button); s.key_pressed(pc::Key::enter, 0); }, {1, 1}},
  };
  for (const Case& c : cases) {
    Rig rig({c.during_the_key_wait});
    EXPECT_EQ(rig.machine.read_key(), 13) << c.what;
    for (std::uint16_t expected : c.readings) EXPECT_EQ(rig.read_buttons(), expected) << c.what;
  }
}

TEST(MachineWait, ClicksBetweenReadingsOfAPollingLoopAreAllDelivered) {
  Rig rig({[](pc::InputSink& s) { click(s); click(s); }});
  std::vector<std::uint16_t> seen;
  while (seen.size() < 4) {
    const std::uint16_t b = rig.read_buttons();
    if (seen.empty() ? b != 0 : b != seen.back()) seen.push_back(b);
  }
  EXPECT_EQ(seen, (std::vector<std::uint16_t>{1, 0, 1, 0}));
}

TEST(MachineWait, WhatAPressDrewIsShownWhileItsReleaseIsHeldBack) {
  Rig rig({click});
  while (rig.read_buttons() == 0) {}
  rig.machine.write("next room");
  bool released = false, shown_before_release = false;
  rig.host.on_present = [&] { shown_before_release = !released; };
  while (rig.read_buttons() != 0) {}
  released = true;
  EXPECT_TRUE(shown_before_release);
}

// The intro's click wait: a key ends it, the keys typed meanwhile are taken, and one more
// reading of the mouse shows that no button is held. None of those may sleep: the game
// has not seen what they answer yet (a sleep there lasts until the player moves).
TEST(MachineWait, PollsThatTellTheGameSomethingNewNeverSleep) {
  Rig rig({[](pc::InputSink& s) { s.key_pressed(pc::Key::escape, 0); }});
  for (;;) {
    rig.read_buttons();
    if (rig.machine.key_pressed()) break;
  }
  EXPECT_EQ(rig.machine.read_key(), 27);
  const std::size_t waits = rig.host.waits;
  while (rig.machine.key_pressed()) rig.machine.read_key();
  EXPECT_EQ(rig.read_buttons(), 0);
  EXPECT_EQ(rig.host.waits, waits);
}

TEST(MachineWait, AnIdleLoopThatRedrawsNothingNewPresentsOnce) {
  Rig rig({});
  rig.machine.write("x");
  for (int k = 0; k < 100; ++k) {
    rig.machine.goto_xy(80, 25);  // as the room loop parks the cursor on every pass
    rig.machine.mouse_show();
    rig.read_buttons();
  }
  EXPECT_GT(rig.host.waits, 90u);
  EXPECT_EQ(rig.host.presents, 1u);
}

// The game shows the pointer and places the cursor on every pass of its loop: the host is
// given a frame only when a cell looks different, not for a motion within a cell, nor
// but a real change always shows.
TEST(MachinePresent, OnlyAFrameThatLooksDifferentReachesTheHost) {
  struct Case {
    const char* what;
    std::function<void(pc::InputSink&)> input;
    std::function<void(pc::Machine&)> game;
    std::size_t presents;
  };
  const Case cases[] = {
      {"motion within the pointer's cell", [](pc::InputSink& s) { s.pointer_moved(13, 15); }, {}, 0},
      {"motion to the next cell", [](pc::InputSink& s) { s.pointer_moved(16, 8); }, {}, 1},
      {"the cursor placed where it is", {}, [](pc::Machine& m) { m.goto_xy(1, 1); }, 0},
      {"the cursor moved", {}, [](pc::Machine& m) { m.goto_xy(5, 1); }, 1},
      {"a byte written", {}, [](pc::Machine& m) { m.poke(0, 'x'); }, 1},
  };
  for (const Case& c : cases) {
    Rig rig({[](pc::InputSink& s) { s.pointer_moved(8, 8); }, c.input ? c.input : [](pc::InputSink&) {}});
    rig.machine.mouse_show();
    rig.read_buttons();
    rig.read_buttons();
    while (rig.host.waits < 1) rig.read_buttons();  // the first frame shown, the pointer placed
    while (rig.host.waits < 2) rig.read_buttons();
    const std::size_t shown = rig.host.presents;
    if (c.game) c.game(rig.machine);
    while (rig.host.waits < 4) rig.read_buttons();
    EXPECT_EQ(rig.host.presents - shown, c.presents) << c.what;
  }
}

}  // namespace
