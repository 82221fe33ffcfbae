// Frames with a few known cells, and the pixels they paint.
#pragma once

#include <cstdint>
#include <vector>

#include "vga/vga.h"

namespace vga_test {

inline void put(pc::Frame& frame, int column, int row, std::uint8_t byte, std::uint8_t attribute) {
  frame.video[2 * (row * pc::screen_columns + column)] = byte;
  frame.video[2 * (row * pc::screen_columns + column) + 1] = attribute;
}

// A frame of blank black cells without a cursor.
inline pc::Frame blank_frame() {
  pc::Frame frame;
  frame.cursor_shape = 0x2607;
  return frame;
}

// Pixel (x, y) of cell (column, row): x 0..8, y 0..15.
inline vga::Argb cell_pixel(const std::vector<vga::Argb>& pixels, int column, int row, int x, int y) {
  return pixels[(row * vga::cell_height + y) * vga::width + column * vga::cell_width + x];
}

}  // namespace vga_test
