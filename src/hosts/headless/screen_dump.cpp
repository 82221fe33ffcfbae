/*
 * Builds the dump in one string, with two hex digits per attribute, so the attribute of column 5
 * starts at character 10 of its row.
 */
#include "hosts/headless/screen_dump.h"

#include <cstdio>

#include "pc/screen_text.h"

namespace hosts {

std::string screen_dump(const pc::Frame& frame) {
  std::string out = pc::screen_text(frame, text::Font::Czech) + '\n';
  for (int row = 0; row < pc::screen_rows; ++row) {
    for (int column = 0; column < pc::screen_columns; ++column) {
      // Two digits and the terminating zero: 0x1F becomes "1f".
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", frame.attribute(column, row));
      out += hex;
    }
    out += '\n';
  }
  out += "cursor " + std::to_string(frame.cursor_column) + ' ' + std::to_string(frame.cursor_row) +
         (frame.cursor_visible() ? " visible" : " hidden") + " pointer " + std::to_string(frame.pointer_column) +
         ' ' + std::to_string(frame.pointer_row) + (frame.pointer_visible ? " visible" : " hidden") + '\n';
  return out;
}

}  // namespace hosts
