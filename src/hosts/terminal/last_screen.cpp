/*
 * Renders a frame as lines of text, emitting a colour sequence only where the attribute changes
 * along a row. A frame that shows nothing gives an empty string.
 */
#include "hosts/terminal/last_screen.h"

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
  std::string out;
  for (int row = 0; row < rows; ++row) {
    // No attribute equals -1, so every row sets its colours anew after the reset that ended the
    // row before.
    int current = -1;
    for (int column = 0; column < pc::screen_columns; ++column) {
      const std::uint8_t attribute = frame.attribute(column, row);
      if (attribute != current) {
        out += sgr_sequence(depth, attribute);
        current = attribute;
      }
      const bool blank = cell_style(depth, attribute).blank;
      text::append_utf8(out, blank ? U' ' : text::glyph(frame.font, frame.character(column, row)));
    }
    out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace hosts::terminal
