// What a gamepad gives the game: the keyboard pointer's actions, from buttons and a stick.
#include "hosts/gamepad/pad_pointer.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "app/settings.h"
#include "hosts/registry/host_keys.h"
#include "replay/words.h"

namespace {

using hosts::gamepad::PadButton;
using hosts::gamepad::PadPointer;
using hosts::gamepad::PadState;

// What the game was handed, one line a call; the pointer stands where it was last put.
struct Recorder : pc::InputSink {
  std::vector<std::string> calls;
  int x = 40 * pc::mouse_pixels_per_cell, y = 12 * pc::mouse_pixels_per_cell;
  void pointer_moved(int px, int py) override {
    x = px, y = py;
    calls.push_back("at " + std::to_string(px / pc::mouse_pixels_per_cell) + " " +
                    std::to_string(py / pc::mouse_pixels_per_cell));
  }
  void buttons_changed(std::uint16_t b) override { calls.push_back("buttons " + std::to_string(b)); }
  void key_pressed(pc::Key key, unsigned modifiers) override {
    calls.push_back(std::string(modifiers & pc::shift ? "Shift+" : "") + std::string(replay::key_name(key)));
  }
  void character_typed(char32_t c, unsigned) override { calls.push_back("text " + std::string(1, char(c))); }
  // The keys offered for where the game reads keys alone, apart from the calls.
  std::vector<std::string> pad_keys;
  bool key_from_pad(pc::Key key) override {
    pad_keys.push_back(std::string(replay::key_name(key)));
    return true;
  }
  pc::Frame current_frame() const override {
    pc::Frame f;
    f.pointer_column = x / pc::mouse_pixels_per_cell;
    f.pointer_row = y / pc::mouse_pixels_per_cell;
    return f;
  }
};

PadState pressed(PadButton b) {
  PadState s;
  s.set(b, true);
  return s;
}

TEST(PadPointer, EachButtonIsOneOfThePointersActions) {
  struct Case {
    PadButton button;
    std::vector<std::string> on_press, on_release;
    std::vector<std::string> pad_keys = {};  // its key where the game reads keys alone
  };
  const Case cases[] = {
      {PadButton::a, {"buttons 1"}, {"buttons 0"}, {"ENTER"}},
      {PadButton::b, {"buttons 2"}, {"buttons 0"}, {"ESC"}},
      {PadButton::right_shoulder, {"TAB"}, {}},
      {PadButton::left_shoulder, {"Shift+TAB"}, {}},
      {PadButton::start, {"at 1 24"}, {}, {"ENTER"}},  // the menu bar's first item, Load
      {PadButton::back, {"F1"}, {}},
      {PadButton::dpad_up, {"at 40 11"}, {}},
      {PadButton::dpad_down, {"at 40 13"}, {}},
      {PadButton::dpad_left, {"at 39 12"}, {}},
      {PadButton::dpad_right, {"at 41 12"}, {}},
  };
  for (const Case& c : cases) {
    Recorder game;
    PadPointer pad;
    pad.update(pressed(c.button), 16, game);
    EXPECT_EQ(game.calls, c.on_press) << static_cast<int>(c.button);
    pad.update(pressed(c.button), 16, game);  // held: nothing more
    EXPECT_EQ(game.calls, c.on_press) << static_cast<int>(c.button) << " held";
    game.calls.clear();
    pad.update(PadState{}, 16, game);
    EXPECT_EQ(game.calls, c.on_release) << static_cast<int>(c.button);
    EXPECT_EQ(game.pad_keys, c.pad_keys) << static_cast<int>(c.button);
  }
}

// One button pressed, a second with it, the first let go, then the second: A and B are the
// driver's word together; two buttons bound to the click hold the left button between them,
// and it goes up with the last of them.
TEST(PadPointer, TwoButtonsHeldTogether) {
  const pc::KeyChord a_and_x[] = {pc::KeyChord::of(PadButton::a), pc::KeyChord::of(PadButton::x)};
  struct Case {
    PadButton first, second;
    std::span<const pc::KeyChord> click;  // bound to the click, where not empty
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {PadButton::a, PadButton::b, {}, {"buttons 1", "buttons 3", "buttons 2", "buttons 0"}},
      {PadButton::a, PadButton::x, a_and_x, {"buttons 1", "buttons 0"}},
  };
  for (const Case& c : cases) {
    const pc::KeyTable pointer = pc::pointer_keys();
    if (!c.click.empty()) pc::pointer_keys().bind("click", c.click);
    Recorder game;
    PadPointer pad;
    PadState both = pressed(c.first);
    both.set(c.second, true);
    pad.update(pressed(c.first), 16, game);
    pad.update(both, 16, game);
    pad.update(pressed(c.second), 16, game);
    pad.release_all(game);
    pc::pointer_keys() = pointer;
    EXPECT_EQ(game.calls, c.calls) << static_cast<int>(c.second);
  }
}

TEST(PadPointer, TheStickRestsInItsDeadZoneAndSpeedsUpWithItsLean) {
  EXPECT_EQ(hosts::gamepad::cells_per_second(0.2f), 0);
  EXPECT_EQ(hosts::gamepad::cells_per_second(-0.2f), 0);
  EXPECT_LT(hosts::gamepad::cells_per_second(0.5f), hosts::gamepad::cells_per_second(0.8f));
  EXPECT_DOUBLE_EQ(hosts::gamepad::cells_per_second(1.0f), hosts::gamepad::fastest_cells_per_second);

  Recorder game;
  PadPointer pad;
  PadState resting;
  resting.stick_x = 0.2f, resting.stick_y = -0.1f;
  pad.update(resting, 500, game);
  EXPECT_TRUE(game.calls.empty());
  EXPECT_FALSE(pad.moving());
}

TEST(PadPointer, TheStickMovesThePointerSmoothlyFromWhereItStandsAndStopsAtTheEdge) {
  Recorder game;
  PadPointer pad;
  PadState right;
  right.stick_x = 1;
  // A tenth of a second fully over: four cells, in steps of the display's rate.
  for (int k = 0; k < 6; ++k) pad.update(right, 1000.0 / 60, game);
  EXPECT_TRUE(pad.moving());
  EXPECT_EQ(game.current_frame().pointer_column, 44);
  EXPECT_EQ(game.current_frame().pointer_row, 12);
  // Held on, it stops at the right edge and stays on the screen.
  for (int k = 0; k < 120; ++k) pad.update(right, 1000.0 / 60, game);
  EXPECT_EQ(game.current_frame().pointer_column, pc::screen_columns - 1);
  // Let go, it stays; leaned down and left, it goes from where it stands.
  pad.update(PadState{}, 16, game);
  EXPECT_FALSE(pad.moving());
  const std::size_t before = game.calls.size();
  pad.update(PadState{}, 1000, game);
  EXPECT_EQ(game.calls.size(), before);
  game.x = 10 * pc::mouse_pixels_per_cell;  // the mouse took the pointer elsewhere meanwhile
  PadState down_left;
  down_left.stick_x = -1, down_left.stick_y = 1;
  for (int k = 0; k < 6; ++k) pad.update(down_left, 1000.0 / 60, game);
  EXPECT_EQ(game.current_frame().pointer_column, 6);
  EXPECT_EQ(game.current_frame().pointer_row, 16);
}

// The player's [keys] section gives the pad's buttons to actions as it gives keys: a button
// does its new action and no longer its old one, a key-only binding leaves the pad alone,
// and a bad name is reported and changes nothing.
TEST(PadPointer, ButtonsDoWhatTheSettingsBindThemTo) {
  struct Case {
    const char* keys;  // the [keys] section
    PadButton button;
    std::vector<std::string> on_press;
    const char* problem = "";
  };
  const Case cases[] = {
      {"click = ENTER, PAD_X", PadButton::x, {"buttons 1"}},
      {"click = ENTER, PAD_X", PadButton::a, {}},  // the binding named the click's buttons anew
      {"click = F5", PadButton::a, {"buttons 1"}},  // only keys: the pad keeps its buttons
      {"right-click = PAD_A", PadButton::a, {"buttons 2"}},  // taken from the click
      {"help = PAD_Y", PadButton::y, {"F1"}},  // a host's action: its key, which the host takes
      {"help = PAD_Y", PadButton::back, {}},
      {"help = PAD_A", PadButton::a, {"F1"}},  // taken from the other table's click
      {"help = PAD_A\nclick = PAD_A", PadButton::a, {"buttons 1"}},  // and back again
      {"next = PAD_LS", PadButton::left_stick, {"TAB"}},
      {"inventory = PAD_RS", PadButton::right_stick, {"text i"}},
      {"far-down = PAD_DOWN", PadButton::dpad_down, {"at 40 20"}},
      {"menu = PAD_Y", PadButton::y, {"at 1 24"}},
      {"next = TAB\nsave = TAB\nhelp = PAD_RB", PadButton::right_shoulder, {"F1"}},
      {"next = F6\nclick = PAD_RB", PadButton::right_shoulder, {"buttons 1"}},
      {"next = F6", PadButton::right_shoulder, {"F6"}},  // the key in force for the action
      {"click = PAD_Z", PadButton::a, {"buttons 1"}, "f:2: unknown pad button 'PAD_Z' for click"},
      {"click = Shift+PAD_X", PadButton::x, {}, "f:2: unknown key 'Shift+PAD_X' for click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const pc::KeyTable pointer = pc::pointer_keys(), host = hosts::host_keys();
    std::vector<std::string> problems;
    app::bind_keys(app::parse_settings("[keys]\n" + std::string(c.keys) + "\n", "f", problems));
    Recorder game;
    PadPointer pad;
    pad.update(pressed(c.button), 16, game);
    pc::pointer_keys() = pointer;
    hosts::host_keys() = host;
    EXPECT_EQ(game.calls, c.on_press);
    EXPECT_EQ(problems, std::vector<std::string>(*c.problem ? 1 : 0, c.problem));
  }
}

// The help lists what the buttons do, as bound.
TEST(PadPointer, TheHelpSaysWhatTheButtonsDo) {
  EXPECT_EQ(hosts::pad_buttons_text(), "A click, B right-click, BACK help, START menu, LB previous, RB next");
  const pc::KeyTable pointer = pc::pointer_keys();
  const pc::KeyChord x_and_up[] = {pc::KeyChord::of(PadButton::x), pc::KeyChord::of(PadButton::dpad_up)};
  ASSERT_TRUE(pc::pointer_keys().bind("save", x_and_up));
  const std::string rebound = hosts::pad_buttons_text();
  pc::pointer_keys() = pointer;
  EXPECT_EQ(rebound, "A click, B right-click, BACK help, START menu, LB previous, RB next, UP save, X save");
}

}  // namespace
