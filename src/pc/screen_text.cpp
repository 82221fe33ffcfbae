/*
 * Builds UTF-8 a row at a time, and a glyph beyond ASCII takes several bytes there, so a byte
 * offset is not a column number.
 */
#include "pc/screen_text.h"

namespace pc {

std::string row_text(const Frame& frame, int row, text::Font font, int first, int end) {
  std::string text;
  for (int column = first; column < end; ++column) text::append_utf8(text, text::glyph(font, frame.character(column, row)));
  return text;
}

std::string screen_text(const Frame& frame, text::Font font) {
  std::string text;
  for (int row = 0; row < screen_rows; ++row) text += row_text(frame, row, font) + '\n';
  return text;
}

}  // namespace pc
