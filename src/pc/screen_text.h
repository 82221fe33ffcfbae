// The screen read as text: each cell's character as the glyph a font gives its byte, in
// UTF-8. Dumps, the page, a recording's marks and the terminal's last screen all read it so.
#pragma once

#include <string>

#include "pc/frame.h"
#include "text/codepage.h"

namespace pc {

// Columns [first, end) of one row.
std::string row_text(const Frame& frame, int row, text::Font font, int first = 0, int end = screen_columns);
// All 25 rows, each ended by a newline.
std::string screen_text(const Frame& frame, text::Font font);

}  // namespace pc
