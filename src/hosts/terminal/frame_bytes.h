// A frame's changed cells as the bytes that show them on the terminal, built whole and
// written at once: drawing through curses, the terminal gets a frame in many small writes
// (curses flushes its buffer whenever it fills and again for the cursor).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/terminal/cell_style.h"

namespace hosts::terminal {

// The terminfo strings that drawing needs; empty where the terminal has none.
struct TerminalStrings {
  std::string cup;  // cursor addressing, with its row and column parameters
  std::string sgr0, bold, dim, blink, reverse;
  std::string setaf, setab;  // a colour number as the parameter
  std::string civis, cnorm;
  std::string rmam, smam;       // automatic margins off and on again
  bool scrolls_at_corner = false;  // auto margins without the delayed wrap: the last cell scrolls
};

// The strings of the terminal that curses has set up.
TerminalStrings current_terminal_strings();

class FrameBytes {
 public:
  // For a terminal of `height` x `width` cells showing colours of `depth`.
  FrameBytes(TerminalStrings strings, ColourDepth depth, int height, int width);

  // The cell at `row`, `column` (0-based) shows `glyph` in `style`.
  void put(int row, int column, char32_t glyph, const CellStyle& style);
  // Shows or hides the text cursor; places it at `row`, `column`.
  void cursor_visibility(bool visible);
  void place_cursor(int row, int column) { move_to(row, column); }
  // Everything put since the last take; what the terminal's rendition and cursor are
  // afterwards is forgotten, since curses may draw in between.
  std::string take();

 private:
  void move_to(int row, int column);
  void use_style(CellStyle style);

  TerminalStrings strings_;
  int lines_, columns_;
  std::vector<std::string> pair_colours_;  // per colour pair: the setaf and setab that show it
  std::string bytes_;
  int next_row_ = -1, next_column_ = -1;  // where the terminal's cursor is, if known
  bool styled_ = false;
  CellStyle style_;
};

}  // namespace hosts::terminal
