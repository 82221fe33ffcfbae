// What a gamepad gives the game: the keyboard pointer's actions, from buttons and a stick.
#include "hosts/gamepad/pad_pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  void character_typed(char32_t, unsigned) override { calls.push_back("text"); }
  bool key_from_pad(pc::Key key) override {
    calls.push_back("pad " + std::string(replay::key_name(key)));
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
  };
  const Case cases[] = {
      {PadButton::a, {"buttons 1", "pad ENTER"}, {"buttons 0"}},  // Enter where the game reads keys alone
      {PadButton::b, {"buttons 2", "pad ESC"}, {"buttons 0"}},
      {PadButton::right_shoulder, {"TAB"}, {}},
      {PadButton::left_shoulder, {"Shift+TAB"}, {}},
      {PadButton::start, {"at 1 24", "pad ENTER"}, {}},  // the menu bar's first item, Load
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
  }
}

TEST(PadPointer, BothButtonsHeldTogetherAreTheDriversWord) {
  Recorder game;
  PadPointer pad;
  PadState both = pressed(PadButton::a);
  both.set(PadButton::b, true);
  pad.update(pressed(PadButton::a), 16, game);
  pad.update(both, 16, game);
  pad.update(pressed(PadButton::b), 16, game);
  pad.release_all(game);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"buttons 1", "pad ENTER", "buttons 3", "pad ESC", "buttons 2", "buttons 0"}));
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

}  // namespace
