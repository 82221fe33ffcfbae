/*
 * Reads text back from pixels by trying the font's glyphs on each cell, lowest byte first, until
 * one fits in two colours.
 */
#include "window_cells.h"

#include <optional>

#include "text/codepage.h"
#include "vga/vga.h"

namespace window_test {

std::uint32_t cell_pixel(const Image& image, int column, int row, int x, int y) {
  return image.at(column * vga::cell_width + x, row * vga::cell_height + y);
}

std::string row_text(const Image& image, int row) {
  std::string text;
  for (int column = 0; column < 80; ++column) {
    char found = '?';
    for (int byte = 0x20; byte < 0x100 && found == '?'; ++byte) {
      const auto glyph = vga::glyph_bitmap(text::Font::Czech, static_cast<std::uint8_t>(byte));
      std::optional<std::uint32_t> on, off;
      bool fits = true;
      for (int y = 0; y < vga::cell_height && fits; ++y)
        for (int x = 0; x < 8 && fits; ++x) {
          // The first pixel of each kind sets that colour, and later ones must match it.
          auto& colour = (glyph[y] & (0x80 >> x)) ? on : off;
          const std::uint32_t pixel = cell_pixel(image, column, row, x, y);
          if (!colour) colour = pixel;
          // Equal colours are refused, or a plain cell would fit any glyph; a blank glyph sets
          // only one colour and still fits.
          fits = *colour == pixel && (!on || !off || *on != *off);
        }
      if (fits) found = static_cast<char>(byte);
    }
    text.push_back(found);
  }
  return text;
}

}  // namespace window_test
