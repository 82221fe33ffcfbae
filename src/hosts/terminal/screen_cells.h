// The screen as the terminal should show it: every cell's glyph through the current font
// and its attribute, with the mouse pointer laid over its cell.
#pragma once

#include <array>
#include <cstdint>

#include "pc/frame.h"

namespace hosts::terminal {

struct Cell {
  char32_t glyph = 0;  // 0: not drawn yet
  std::uint8_t attribute = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using Cells = std::array<Cell, pc::screen_columns * pc::screen_rows>;

Cells compose(const pc::Frame& frame);
// One cell of that, cell k at row k / 80, column k % 80.
Cell compose_cell(const pc::Frame& frame, int index);

}  // namespace hosts::terminal
