// A gamepad in the window: SDL's virtual pad, plugged into this very process (a virtual
// pad exists only where it was attached), read by the window host on a private X server.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "hosts/window/window_host.h"
#include "pc/key_bindings.h"
#include "virtual_pad.h"
#include "x_session.h"

// LeakSanitizer, in a sanitizer build: the system's D-Bus library keeps memory for the life
// of the process once SDL has used it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr auto patience = 20s;  // for a busy test machine; a state that never comes fails

// What the game was handed, one line per call, and where its pointer stands.
struct Recorder : pc::InputSink {
  std::vector<std::string> calls;
  pc::Frame frame;
  std::uint16_t buttons = 0;

  void pointer_moved(int x, int y) override {
    frame.pointer_column = x / pc::mouse_pixels_per_cell;
    frame.pointer_row = y / pc::mouse_pixels_per_cell;
    calls.push_back("move " + std::to_string(frame.pointer_column) + "," + std::to_string(frame.pointer_row));
  }
  void buttons_changed(std::uint16_t now) override {
    buttons = now;
    calls.push_back("buttons " + std::to_string(now));
  }
  void key_pressed(pc::Key key, unsigned modifiers) override {
    calls.push_back("key " + std::to_string(static_cast<int>(key)) + " " + std::to_string(modifiers));
  }
  void character_typed(char32_t c, unsigned) override { calls.push_back("char " + std::to_string(c)); }
  pc::Frame current_frame() const override { return frame; }
  bool heard(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

class WindowPad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session_ = new window_test::XSession;
    setenv("DISPLAY", session_->display_name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }

  void SetUp() override {
    host_ = hosts::make_window_host();
    pc::Frame quiet;
    quiet.cursor_shape = 0x2000;  // no blinking cursor to wake the window
    game_.frame = quiet;
    host_->present(quiet);
    // The window appears under X's own pointer, which the host reports as the mouse's move.
    poll_for(300ms);
    game_.calls.clear();
    game_.frame.pointer_column = 10, game_.frame.pointer_row = 5;
  }

  // Polls on for `stretch`, as the game does while nothing happens.
  void poll_for(std::chrono::milliseconds stretch) {
    poll_until([end = Clock::now() + stretch] { return Clock::now() > end; });
  }

  // Polls as the game does between its waits, until `done` holds (false if it never does).
  bool poll_until(const std::function<bool()>& done) {
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
      host_->poll(game_);
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }

  // Lets the host settle (its window shown), then counts how often its wait ends within
  // `stretch`; an event pushed at the end of it ends the last wait.
  int wakeups_within(std::chrono::milliseconds stretch) {
    poll_for(300ms);
    const Uint32 poke = SDL_RegisterEvents(1);
    std::atomic<bool> poked = false;
    std::thread poker([&] {
      std::this_thread::sleep_for(stretch);
      poked = true;
      SDL_Event event{};
      event.type = poke;
      SDL_PushEvent(&event);
    });
    int wakeups = 0;
    while (!poked) {
      host_->wait(game_, false);
      if (!poked) ++wakeups;
    }
    poker.join();
    return wakeups;
  }

  static window_test::XSession* session_;
  std::unique_ptr<pc::Host> host_;
  Recorder game_;
};

window_test::XSession* WindowPad::session_ = nullptr;

TEST_F(WindowPad, EachButtonReachesTheGameAsThePointersAction) {
  struct Case {
    SDL_GameControllerButton button;
    std::string pressed, released;  // what the game hears (empty: nothing)
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, "buttons 1", "buttons 0"},
      {SDL_CONTROLLER_BUTTON_B, "buttons 2", "buttons 0"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "key " + std::to_string(int(pc::Key::tab)) + " 0", ""},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "key " + std::to_string(int(pc::Key::tab)) + " " + std::to_string(pc::shift), ""},
      {SDL_CONTROLLER_BUTTON_START, "move 1,24", ""},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "move 10,6", ""},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "move 9,5", ""},
  };
  testing_support::VirtualPad pad;
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    game_.frame.pointer_column = 10, game_.frame.pointer_row = 5;
    game_.calls.clear();
    pad.button(c.button, true);
    EXPECT_TRUE(poll_until([&] { return game_.heard(c.pressed); }));
    pad.button(c.button, false);
    if (!c.released.empty()) EXPECT_TRUE(poll_until([&] { return game_.heard(c.released); }));
    else poll_for(100ms);
    EXPECT_EQ(game_.calls.size(), c.released.empty() ? 1u : 2u) << ::testing::PrintToString(game_.calls);
  }
}

// A button the player's [keys] gave the click clicks, and the one it had before is free.
TEST_F(WindowPad, AReboundButtonClicks) {
  const pc::KeyTable defaults = pc::pointer_keys();
  const pc::KeyChord x[] = {pc::KeyChord::of(pc::PadButton::x)};
  ASSERT_TRUE(pc::pointer_keys().bind("click", x));
  testing_support::VirtualPad pad;
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  poll_for(100ms);
  pad.button(SDL_CONTROLLER_BUTTON_A, false);
  poll_for(100ms);
  EXPECT_TRUE(game_.calls.empty()) << ::testing::PrintToString(game_.calls);
  pad.button(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(poll_until([&] { return game_.buttons == pc::left_button; }));
  pad.button(SDL_CONTROLLER_BUTTON_X, false);
  EXPECT_TRUE(poll_until([&] { return game_.buttons == 0; }));
  pc::pointer_keys() = defaults;
}

TEST_F(WindowPad, TheStickMovesThePointerWhileItLeansAndBackOpensTheHelp) {
  testing_support::VirtualPad pad;
  pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_TRUE(poll_until([&] { return game_.frame.pointer_column >= 14; }));
  EXPECT_EQ(game_.frame.pointer_row, 5);
  pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 4000);  // inside the dead zone: the pointer stays
  poll_for(100ms);
  game_.calls.clear();
  poll_for(100ms);
  EXPECT_TRUE(game_.calls.empty()) << ::testing::PrintToString(game_.calls);

  // Back opens the help: the pad's moves wait behind it, and the A that closes it is
  // swallowed; the next A is the game's again.
  const auto press = [&](SDL_GameControllerButton b) {
    pad.button(b, true);
    poll_for(100ms);
    pad.button(b, false);
    poll_for(100ms);
  };
  game_.calls.clear();
  press(SDL_CONTROLLER_BUTTON_BACK);
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_TRUE(game_.calls.empty()) << ::testing::PrintToString(game_.calls);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(game_.heard("buttons 1")) << ::testing::PrintToString(game_.calls);
  EXPECT_EQ(game_.frame.pointer_row, 6);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(game_.heard("buttons 1")) << ::testing::PrintToString(game_.calls);
}

TEST_F(WindowPad, APadPluggedInMidGameWorksAtOnceAndLetsGoOfWhatItHeldWhenUnplugged) {
  host_->poll(game_);
  auto pad = std::make_unique<testing_support::VirtualPad>();
  pad->button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(poll_until([&] { return game_.buttons == pc::left_button; }));
  pad.reset();
  EXPECT_TRUE(poll_until([&] { return game_.buttons == 0; }));

  testing_support::VirtualPad again;
  again.button(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_TRUE(poll_until([&] { return game_.buttons == pc::right_button; }));
}

// With no pad the wait sleeps until something happens; with a pad plugged in and
// untouched it looks at it at the display's rate, and no faster.
TEST_F(WindowPad, WaitingWakesForNothingWithoutAPadAndAtTheDisplaysRateWithOne) {
  EXPECT_EQ(wakeups_within(400ms), 0);
  testing_support::VirtualPad pad;
  EXPECT_LE(wakeups_within(1000ms), 65);
  EXPECT_TRUE(game_.calls.empty()) << ::testing::PrintToString(game_.calls);
}

}  // namespace
