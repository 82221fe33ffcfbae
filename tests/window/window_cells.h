// Reading a grab of the window back as the game's text cells, with square pixels in a
// window of exactly the picture's size (720x400): cell (column, row) is 9x16 window pixels.
#pragma once

#include <cstdint>
#include <string>

#include "x_session.h"

namespace window_test {

// Window pixel (x, y) of the cell at (column, row).
std::uint32_t cell_pixel(const Image& image, int column, int row, int x, int y);

// A row of the screen read back through the Czech font: each cell as the byte whose glyph
// it shows in two colours, '?' where none fits.
std::string row_text(const Image& image, int row);

}  // namespace window_test
