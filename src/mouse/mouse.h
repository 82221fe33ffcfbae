// The mouse in text cells, over the INT 33h driver, and the two waits between pictures.
#pragma once

#include <cstdint>

namespace mouse {

// Column 0..79 and row 0..24 (0-based text cells) and the driver's button word unchanged:
// 1 left, 2 right, 3 both, 4 middle.
struct MouseState {
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t buttons = 0;
};

// An inclusive range of mouse cells (0-based columns and rows).
struct Rect {
  int left, top, right, bottom;
  constexpr bool contains(const MouseState& m) const {
    return m.column >= left && m.column <= right && m.row >= top && m.row <= bottom;
  }
};

constexpr std::int16_t no_button = 0;
constexpr std::int16_t left_button = 1;
constexpr std::int16_t right_button = 2;

void mouse_reset();
void mouse_show();
void mouse_hide();
void mouse_read(MouseState& state);
// Confines the pointer to the cells left..right, top..bottom (inclusive, 0-based).
void mouse_limit(int left, int top, int right, int bottom);

// Tells a player who does not see that the screen waits for a click (or Enter).
void cue_click();
// Both say that cue first.
// Until a button or a key. result: 1 = cancelled (Esc, or the right button alone), else 0.
void wait_click(std::int16_t& result);
// The click the speech windows wait for: release, press, release; keys are not read.
void wait_full_click();

}  // namespace mouse
