// What the screen shows: video memory, the font, the cursor and the pointer overlay. The
// game draws into the machine; hosts show frames; neither needs the other's interface.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "text/codepage.h"

namespace pc {

constexpr int screen_columns = 80;
constexpr int screen_rows = 25;
constexpr int video_bytes = screen_columns * screen_rows * 2;  // page 0 of B800h

// The mouse driver's virtual screen: 8 pixels a text cell, x 0..639 and y 0..199.
constexpr int mouse_pixels_per_cell = 8;
constexpr int mouse_width = screen_columns * mouse_pixels_per_cell;
constexpr int mouse_height = screen_rows * mouse_pixels_per_cell;

// What the screen shows at one moment. Video memory is the truth; the mouse pointer is an
// overlay that a host draws itself (the driver's text pointer: attribute XOR 77h).
struct Frame {
  std::array<std::uint8_t, video_bytes> video{};  // cell k at 2k (character) and 2k+1 (attribute)
  text::Font font = text::Font::Builtin;
  std::uint16_t cursor_shape = 0x0607;            // the BIOS cursor shape (CX)
  int cursor_column = 1, cursor_row = 1;          // 1-based, as the console counts
  bool pointer_visible = false;                   // the driver's hide counter is zero
  int pointer_column = 0, pointer_row = 0;        // 0-based mouse cell, clamped by the driver

  // The hardware cursor is drawn unless bit 5 of the start line hides it.
  bool cursor_visible() const { return (cursor_shape & 0x2000) == 0; }
  bool operator==(const Frame&) const = default;
  std::uint8_t character(int column, int row) const { return video[2 * (row * screen_columns + column)]; }
  std::uint8_t attribute(int column, int row) const { return video[2 * (row * screen_columns + column) + 1]; }
};

// The text pointer's look over a cell: the character unchanged, the attribute inverted.
constexpr std::uint8_t pointer_attribute(std::uint8_t attribute) {
  return static_cast<std::uint8_t>((attribute & 0x77) ^ 0x77);
}

// A set of cells, cell k at row k / 80, column k % 80.
using CellSet = std::bitset<screen_columns * screen_rows>;

// The cells whose look differs from `before` to `after`: their bytes in video memory, the
// pointer's cell where the pointer left and where it came, every cell when the font
// changed. The text cursor is the host's to follow, since hosts draw it differently. A
// host finds what to repaint from the frame it showed last, without looking at the rest.
CellSet changed_cells(const Frame& before, const Frame& after);

// How the program ended, for the host to leave its screen the right way.
enum class Ending {
  quit,    // quit_game: the ordinary text screen restored
  halt,    // halt_game: the last screen stays as it is
  script,  // a replay script ran out
};

}  // namespace pc
