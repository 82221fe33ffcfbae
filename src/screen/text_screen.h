// The 80x25 text screen: the three video BIOS calls of the game and the status line.
#pragma once

#include "text/kstring.h"

namespace screen {

// The colours of the standard text palette that the game names.
enum Color : int {
  black = 0, blue = 1, green = 2, red = 4, magenta = 5, light_gray = 7,
  light_green = 10, yellow = 14, white = 15,
};

// 48 blanks: the status band, columns 16 to 63 of row 25.
inline constexpr text::Bytes status_band = "                                                ";

void set_text_mode();
void cursor_hide();
void cursor_show();

// Moves the cursor to column 80, row 25, where nothing is ever written.
void park_cursor();

// Centres a text on row 25 in the player's language, black on light grey, then parks the cursor.
void show_status(text::Bytes czech);

// An item and a label as one status text, each part in the player's language.
text::PString status_pair(text::Bytes item, text::Bytes label);

}  // namespace screen
