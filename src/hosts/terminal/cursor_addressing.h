// Whether the terminal can show a screen of cells at all, asked of terminfo alone before
// curses starts, so that a terminal that cannot is left untouched.
#pragma once

#include <optional>
#include <string>

namespace hosts::terminal {

// Why the terminal named by TERM cannot place the cursor (TERM=dumb, or a terminal that
// terminfo does not know), or nothing when it can.
std::optional<std::string> why_no_cursor_addressing();

}  // namespace hosts::terminal
