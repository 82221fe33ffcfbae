// The picture of VGA text mode 3: 720x400 pixels, 80x25 cells of 9x16, an 8x16 font, the
// 16 colours and the blink of the hardware. The window host shows it; PNG files are it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "pc/frame.h"
#include "text/codepage.h"

namespace vga {

inline constexpr int cell_width = 9;
inline constexpr int cell_height = 16;
inline constexpr int width = pc::screen_columns * cell_width;  // 720
inline constexpr int height = pc::screen_rows * cell_height;   // 400
inline constexpr int pixel_count = width * height;

using Argb = std::uint32_t;  // 0xAARRGGBB, alpha always FF

// The VGA's default DAC values for the 16 text colours.
inline constexpr std::array<Argb, 16> palette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

// The 8x16 bitmap of a byte in a font: 16 rows from the top, bit 7 the leftmost pixel.
std::span<const std::uint8_t, cell_height> glyph_bitmap(text::Font font, std::uint8_t byte);

// Where the two blink cycles of the hardware stand. Glyphs with attribute bit 7 are shown
// only while `blink_on`; the text cursor only while `cursor_on`.
struct Phase {
  bool blink_on = true;
  bool cursor_on = true;
};

// What on a frame changes with the phase: glyphs with attribute bit 7 that have pixels to
// hide, and the text cursor when it is drawn at all (shown by its shape, on the screen,
// with a start line no later than its end line).
struct Blinking {
  bool glyphs = false;
  bool cursor = false;
  bool any() const { return glyphs || cursor; }
};
Blinking blinking(const pc::Frame& frame);

// The phase at `microseconds` after the display started (70 Hz; the cursor flips every 8
// frames, blinking glyphs every 16).
Phase phase_at(std::int64_t microseconds);
// The time of the next flip after `microseconds` of what `what` says blinks; -1 when
// nothing does, so nothing ever changes with the phase.
std::int64_t next_phase_change(std::int64_t microseconds, Blinking what);

// Paints `frame` into `pixels` (row by row, `width` pixels a row): video memory in the
// frame's font, the text cursor when its shape makes it visible, and the mouse pointer's
// inverted cell when `draw_pointer` and the frame's pointer is visible.
void render(const pc::Frame& frame, std::span<Argb, pixel_count> pixels, Phase phase = {},
            bool draw_pointer = true);
std::vector<Argb> render(const pc::Frame& frame, Phase phase = {}, bool draw_pointer = true);

// Paints only `cells` of `frame` (the cursor too when its cell is among them): what render
// would have painted there, the rest of `pixels` untouched.
void render_cells(const pc::Frame& frame, std::span<Argb, pixel_count> pixels, Phase phase, const pc::CellSet& cells,
                  bool draw_pointer = true);

// The cells whose pixels differ between `before` shown in `before_phase` and `after` in
// `after_phase`: those whose bytes or pointer differ, the cursor's cells when it moved,
// changed shape or flipped, and the blinking cells when the glyphs' blink flipped.
pc::CellSet changed_cells(const pc::Frame& before, Phase before_phase, const pc::Frame& after, Phase after_phase);

// The pixels of `cells` as one rectangle a row, from the row's first changed cell to its
// last: what a host repaints. Returns how many rows have any.
struct PixelRect {
  int x, y, w, h;
};
int row_rects(const pc::CellSet& cells, std::span<PixelRect, pc::screen_rows> into);

// The PNG files, built where libpng is (VRBOL_VGA_PNG is then defined).
// Writes `frame` as an RGB PNG of (720*scale)x(400*scale) pixels, in the on phase of both
// blinks (set bit 5 of the frame's cursor shape to leave the cursor out). Throws
// std::invalid_argument for a scale below 1 and std::runtime_error when the file cannot be
// written.
void write_png(const std::filesystem::path& path, const pc::Frame& frame, int scale = 1,
               bool draw_pointer = false);

// Writes an already painted picture (`pixel_count` pixels) the same way.
void write_png(const std::filesystem::path& path, std::span<const Argb, pixel_count> pixels,
               int scale = 1);

// Writes a painted picture of any size (`pixels_wide` x `pixels_high` pixels, row by row);
// also throws std::invalid_argument when the pixels do not fill that size.
void write_png(const std::filesystem::path& path, std::span<const Argb> pixels, int pixels_wide, int pixels_high,
               int scale = 1);

}  // namespace vga
