#include "replay/session_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A host whose next call hands over whatever the test put in `next`.
struct ScriptedInner final : pc::Host {
  std::function<void(pc::InputSink&)> next;
  pc::PointingDevice pointing_device() const override { return pc::PointingDevice::driver; }
  void give(pc::InputSink& sink) {
    if (next) std::exchange(next, nullptr)(sink);
  }
  void poll(pc::InputSink& sink) override { give(sink); }
  void present(const pc::Frame&) override {}
  void wait(pc::InputSink& sink, bool) override { give(sink); }
  void delay(pc::InputSink& sink, int) override { give(sink); }
  void tone(int) override {}
  void silence() override {}
  void finish(pc::Ending, const pc::Frame&) override {}
};

// The machine's side: what it was given, in order.
struct Machine final : pc::InputSink {
  std::vector<std::string> got;
  void pointer_moved(int x, int y) override { got.push_back("move " + std::to_string(x) + ',' + std::to_string(y)); }
  void buttons_changed(std::uint16_t b) override { got.push_back("buttons " + std::to_string(b)); }
  void key_pressed(pc::Key, unsigned) override { got.push_back("key"); }
  void character_typed(char32_t c, unsigned m) override {
    got.push_back("char " + std::to_string(c) + '/' + std::to_string(m));
  }
  pc::Frame current_frame() const override { return {}; }
  bool reads_keys_alone = false;
  bool key_from_pad(pc::Key) override {
    got.push_back(reads_keys_alone ? "pad key taken" : "pad key not taken");
    return reads_keys_alone;
  }
};

// The script's commands, without the head and the comments.
std::vector<std::string> commands(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return {lines.begin() + 4, lines.end()};  // time, mouse, step 0, move 0 0
}

struct Recorder : testing::Test {
  ScriptedInner inner;
  std::ostringstream out;
  replay::SessionRecorder recorder{inner, out, 3'600'000'000LL, {}};
  Machine machine;
};

TEST_F(Recorder, InputIsHandedOverWhereTheReplayDeliversIt) {
  // During a wait on the mouse: at the next poll, not in the wait.
  inner.next = [](pc::InputSink& s) { s.pointer_at_cell(5, 6); };
  recorder.wait(machine, false);
  EXPECT_TRUE(machine.got.empty());
  recorder.poll(machine);
  EXPECT_EQ(machine.got, std::vector<std::string>{"move 40,48"});
  // During a delay: at its end, after its length.
  inner.next = [](pc::InputSink& s) { s.buttons_changed(pc::left_button); };
  recorder.delay(machine, 30);
  // Ending a wait for a key: at least one poll later.
  inner.next = [](pc::InputSink& s) { s.character_typed(U'x', pc::alt); };
  recorder.wait(machine, true);
  EXPECT_EQ(commands(out.str()),
            (std::vector<std::string>{"wait 0.01", "move 5 6", "wait 30", "press left", "wait 0.01", "key x"}));
  EXPECT_EQ(machine.got.back(), "char 120/0");  // Alt changes nothing DOS gives for a character
  EXPECT_EQ(recorder.time_of_day_us(), 3'600'000'000LL + 30'020);
}

TEST_F(Recorder, APressOffTheScreenIsLeftOutUntilLetGo) {
  inner.next = [](pc::InputSink& s) {
    s.pointer_moved(-3, 50);
    s.buttons_changed(pc::left_button);
    s.pointer_at_cell(10, 10);
    s.buttons_changed(pc::left_button | pc::right_button);
    s.buttons_changed(pc::right_button);
    s.buttons_changed(0);
  };
  recorder.poll(machine);
  EXPECT_EQ(commands(out.str()),
            (std::vector<std::string>{"wait 0.01", "move 0 6", "move 10 10", "press right", "release"}));
  EXPECT_EQ(machine.got, (std::vector<std::string>{"move 0,48", "move 80,80", "buttons 2", "buttons 0"}));
}

// A pad's A is Enter only where the game reads keys alone, which only the game knows: the
// script has the key where the game took it, and only the click where it did not.
TEST_F(Recorder, APadsKeyIsWrittenDownOnlyWhereTheGameTookIt) {
  const auto pad_a = [](pc::InputSink& s) {
    s.buttons_changed(pc::left_button);
    s.key_from_pad(pc::Key::enter);
    s.buttons_changed(0);
  };
  inner.next = pad_a;
  recorder.poll(machine);
  machine.reads_keys_alone = true;
  inner.next = pad_a;
  recorder.poll(machine);
  EXPECT_EQ(commands(out.str()), (std::vector<std::string>{"wait 0.01", "press left", "release", "wait 0.01",
                                                           "press left", "key ENTER", "release"}));
  EXPECT_EQ(machine.got, (std::vector<std::string>{"buttons 1", "pad key not taken", "buttons 0", "buttons 1",
                                                   "pad key taken", "buttons 0"}));
}

TEST_F(Recorder, TheMarkKeyMarksAndNeverReachesTheGame) {
  inner.next = [](pc::InputSink& s) {
    s.key_pressed(pc::Key::f10, pc::ctrl);
    s.key_pressed(pc::Key::f11, 0);  // DOS gives nothing for it
  };
  recorder.poll(machine);
  EXPECT_TRUE(machine.got.empty());
  EXPECT_NE(out.str().find("# mark 1"), std::string::npos);
  EXPECT_EQ(commands(out.str()), (std::vector<std::string>{"wait 0.01", "screen mark1.screen"}));
}

// However much comes at once, what is held stays within a fixed buffer: moves in a row
// come to the last, what finds the buffer full is left out and noted, and the machine is
// given exactly what the script says.
TEST_F(Recorder, AFloodIsHeldInAFixedBufferAndWhatIsLeftOutIsNoted) {
  inner.next = [](pc::InputSink& s) {
    for (int k = 0; k < 3; ++k) s.pointer_at_cell(k + 1, 1);
    for (int k = 0; k < 5000; ++k) s.character_typed(U'a', 0);
  };
  recorder.poll(machine);
  const std::vector<std::string> written = commands(out.str());
  ASSERT_GE(written.size(), 2u);
  EXPECT_EQ(written[1], "move 3 1");
  const auto typed = std::count(written.begin(), written.end(), "key a");
  EXPECT_EQ(typed, 4095);
  EXPECT_EQ(machine.got.size(), static_cast<std::size_t>(typed) + 1);
  EXPECT_NE(out.str().find("# 905 inputs left out"), std::string::npos);
  // The next poll holds again from empty.
  inner.next = [](pc::InputSink& s) { s.character_typed(U'b', 0); };
  recorder.poll(machine);
  EXPECT_EQ(commands(out.str()).back(), "key b");
}

}  // namespace
