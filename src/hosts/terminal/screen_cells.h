// The screen as the terminal should show it: every cell's glyph through the current font
// and its attribute, with the mouse pointer laid over its cell.
#pragma once

#include <array>
#include <cstdint>

#include "pc/host.h"

namespace hosts::terminal {

struct Cell {
  char32_t glyph = 0;  // 0: not drawn yet
  std::uint8_t attribute = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using Cells = std::array<Cell, pc::screen_columns * pc::screen_rows>;

Cells compose(const pc::Frame& frame);

}  // namespace hosts::terminal
