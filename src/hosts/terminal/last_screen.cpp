#include "hosts/terminal/last_screen.h"

#include "pc/screen_text.h"

namespace hosts::terminal {
namespace {

bool shows_nothing(const pc::Frame& frame, int row) {
  for (int column = 0; column < pc::screen_columns; ++column) {
    const char32_t g = text::glyph(frame.font, frame.character(column, row));
    const bool blank = g == U' ' || g == 0xA0;
    // A space on a coloured background is visible, so the background bits count too.
    if (!blank || (frame.attribute(column, row) & 0x70) != 0) return false;
  }
  return true;
}

}  // namespace

std::string last_screen_text(const pc::Frame& frame, ColourDepth depth) {
  int rows = pc::screen_rows;
  while (rows > 0 && shows_nothing(frame, rows - 1)) --rows;
  // A cell the terminal cannot show as it is (a blink in its off phase) shows a space.
  pc::Frame shown = frame;
  for (int cell = 0; cell < pc::screen_columns * pc::screen_rows; ++cell)
    if (cell_style(depth, shown.video[2 * cell + 1]).blank) shown.video[2 * cell] = ' ';
  std::string out;
  for (int row = 0; row < rows; ++row) {
    // Each run of cells of one attribute: its rendition, then its text.
    for (int first = 0, end; first < pc::screen_columns; first = end) {
      const std::uint8_t attribute = shown.attribute(first, row);
      for (end = first + 1; end < pc::screen_columns && shown.attribute(end, row) == attribute;) ++end;
      out += sgr_sequence(depth, attribute) + pc::row_text(shown, row, shown.font, first, end);
    }
    out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace hosts::terminal
