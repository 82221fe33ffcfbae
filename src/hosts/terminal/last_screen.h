// The last game screen as plain terminal output (UTF-8 glyphs and SGR colours), written
// after curses has left, so that it stays in the terminal when the program has ended.
#pragma once

#include <string>

#include "hosts/terminal/cell_style.h"
#include "pc/frame.h"

namespace hosts::terminal {

// Every row of the frame (without the pointer), up to the last row that shows anything;
// each row ends with the default rendition and a line break.
std::string last_screen_text(const pc::Frame& frame, ColourDepth depth);

}  // namespace hosts::terminal
