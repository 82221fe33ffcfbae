/*
 * Turns a frame of text-mode video memory into pixels, and works out which cells need painting
 * again when the frame or the blink changes. Both forms of render end in render_cells, which
 * paints the chosen cells and then lays the cursor over them. For a partial repaint, phase_at
 * gives the phase, changed_cells compares the old and new frame and phase, and its set goes to
 * render_cells and row_rects. No state is kept between calls, so the caller holds the previous
 * frame, its phase and the pixels.
 */
#include <algorithm>

#include "vga/font_tables/font_tables.h"
#include "vga/vga.h"

namespace vga {

namespace {

// Mode 3 refreshes at 70.086 Hz: 14268 µs a frame.
constexpr std::int64_t frame_us = 14268;
// 114144 µs; the blink below takes exactly twice that, so each flip of the glyphs falls on a flip
// of the cursor. next_phase_change relies on this.
constexpr std::int64_t cursor_flip_us = 8 * frame_us;
constexpr std::int64_t blink_flip_us = 16 * frame_us;

// The line-drawing range, whose glyphs join across the 9th column.
bool repeats_eighth_column(std::uint8_t byte) { return byte >= 0xC0 && byte <= 0xDF; }

// The attribute holds the foreground in bits 0-3, the background in bits 4-6 and the blink in bit
// 7, so backgrounds come from the first eight colours. 0x1F gives palette[15] on palette[1].
void paint_cell(std::span<Argb, pixel_count> pixels, int column, int row, std::uint8_t byte,
                std::uint8_t attribute, text::Font font, Phase phase) {
  const Argb background = palette[(attribute >> 4) & 0x07];
  const bool hidden_by_blink = (attribute & 0x80) && !phase.blink_on;
  const Argb foreground = hidden_by_blink ? background : palette[attribute & 0x0F];
  const auto rows = glyph_bitmap(font, byte);
  const bool wide = repeats_eighth_column(byte);
  // The cell's top left pixel: column 1, row 1 starts at 1*16*720 + 1*9 = 11529.
  Argb* line = pixels.data() + row * cell_height * width + column * cell_width;
  for (int y = 0; y < cell_height; ++y, line += width) {
    const unsigned bits = rows[y];
    for (int x = 0; x < 8; ++x) line[x] = (bits & (0x80u >> x)) ? foreground : background;
    line[8] = wide && (bits & 0x01) ? foreground : background;
  }
}

// The attribute a cell shows: its own, or the pointer's inversion of it under the pointer.
std::uint8_t shown_attribute(const pc::Frame& frame, bool pointer, int column, int row) {
  const std::uint8_t attribute = frame.attribute(column, row);
  const bool under_pointer = pointer && column == frame.pointer_column && row == frame.pointer_row;
  return under_pointer ? pc::pointer_attribute(attribute) : attribute;
}

// Where the hardware cursor is drawn: lines start..end of its cell. A start line past the
// end line shows nothing, as on the VGA, and neither does a cursor off the screen.
struct CursorLines {
  int column, row, start, end;
  bool drawn() const {
    return column >= 0 && column < pc::screen_columns && row >= 0 && row < pc::screen_rows && start <= end;
  }
};

CursorLines cursor_lines(const pc::Frame& frame) {
  return {frame.cursor_column - 1, frame.cursor_row - 1, (frame.cursor_shape >> 8) & 0x1F,
          std::min(frame.cursor_shape & 0x1F, cell_height - 1)};
}

// The cursor is painted in its cell's foreground.
void paint_cursor(std::span<Argb, pixel_count> pixels, const pc::Frame& frame, bool pointer) {
  const CursorLines c = cursor_lines(frame);
  if (!c.drawn()) return;
  const Argb colour = palette[shown_attribute(frame, pointer, c.column, c.row) & 0x0F];
  for (int y = c.start; y <= c.end; ++y) {
    Argb* line = pixels.data() + (c.row * cell_height + y) * width + c.column * cell_width;
    std::fill(line, line + cell_width, colour);
  }
}

}  // namespace

std::span<const std::uint8_t, cell_height> glyph_bitmap(text::Font font, std::uint8_t byte) {
  return font == text::Font::Czech ? font_tables::czech[byte] : font_tables::builtin[byte];
}

// Even periods are on, so both cycles start on. At 120000 µs the cursor is in period 1, off, and
// the glyphs are still in period 0, on.
Phase phase_at(std::int64_t microseconds) {
  return {(microseconds / blink_flip_us) % 2 == 0, (microseconds / cursor_flip_us) % 2 == 0};
}

std::int64_t next_phase_change(std::int64_t microseconds, Blinking what) {
  if (!what.any()) return -1;
  // The cursor's shorter period also hits every glyph flip, so it serves when both blink. The
  // result is strictly later than the time given: 114144 yields 228288.
  const std::int64_t flip_us = what.cursor ? cursor_flip_us : blink_flip_us;
  return (microseconds / flip_us + 1) * flip_us;
}

Blinking blinking(const pc::Frame& frame) {
  Blinking what;
  what.cursor = frame.cursor_visible() && cursor_lines(frame).drawn();
  for (int cell = 0; cell < pc::screen_columns * pc::screen_rows && !what.glyphs; ++cell) {
    if ((frame.video[2 * cell + 1] & 0x80) == 0) continue;
    const auto rows = glyph_bitmap(frame.font, frame.video[2 * cell]);
    // A blank glyph has no pixels to hide, so bit 7 on a space does not count; the loop stops at
    // the first glyph that does.
    what.glyphs = std::any_of(rows.begin(), rows.end(), [](std::uint8_t bits) { return bits != 0; });
  }
  return what;
}

void render(const pc::Frame& frame, std::span<Argb, pixel_count> pixels, Phase phase, bool draw_pointer) {
  render_cells(frame, pixels, phase, pc::CellSet().set(), draw_pointer);
}

void render_cells(const pc::Frame& frame, std::span<Argb, pixel_count> pixels, Phase phase, const pc::CellSet& cells,
                  bool draw_pointer) {
  const bool pointer = draw_pointer && frame.pointer_visible;
  for (int row = 0; row < pc::screen_rows; ++row)
    for (int column = 0; column < pc::screen_columns; ++column)
      if (cells.test(static_cast<std::size_t>(row * pc::screen_columns + column)))
        paint_cell(pixels, column, row, frame.character(column, row), shown_attribute(frame, pointer, column, row),
                   frame.font, phase);
  // The cursor comes after the cells because paint_cell overwrites the whole cell. In the off
  // phase that same repaint is what erases it.
  const CursorLines c = cursor_lines(frame);
  if (frame.cursor_visible() && phase.cursor_on && c.drawn() &&
      cells.test(static_cast<std::size_t>(c.row * pc::screen_columns + c.column)))
    paint_cursor(pixels, frame, pointer);
}

namespace {

void add_cursor_cell(pc::CellSet& cells, const pc::Frame& frame) {
  const CursorLines c = cursor_lines(frame);
  if (frame.cursor_visible() && c.drawn()) cells.set(static_cast<std::size_t>(c.row * pc::screen_columns + c.column));
}

}  // namespace

pc::CellSet changed_cells(const pc::Frame& before, Phase before_phase, const pc::Frame& after, Phase after_phase) {
  pc::CellSet cells = pc::changed_cells(before, after);
  if (before.cursor_shape != after.cursor_shape || before.cursor_column != after.cursor_column ||
      before.cursor_row != after.cursor_row || before_phase.cursor_on != after_phase.cursor_on) {
    // Both positions are needed: the old cell to wipe the cursor, the new one to draw it.
    add_cursor_cell(cells, before);
    add_cursor_cell(cells, after);
  }
  // Reading `after` is enough: a cell that lost bit 7 has different bytes and comes from
  // pc::changed_cells.
  if (before_phase.blink_on != after_phase.blink_on)
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
      if (after.video[2 * cell + 1] & 0x80) cells.set(cell);
  return cells;
}

int row_rects(const pc::CellSet& cells, std::span<PixelRect, pc::screen_rows> into) {
  int count = 0;
  for (int row = 0; row < pc::screen_rows; ++row) {
    int first = -1, last = -1;
    for (int column = 0; column < pc::screen_columns; ++column)
      if (cells.test(static_cast<std::size_t>(row * pc::screen_columns + column))) {
        if (first < 0) first = column;
        last = column;
      }
    // Unchanged cells between the first and last are included. Columns 3 and 10 of row 2 give x
    // 27, y 32, w 72, h 16.
    if (first >= 0) into[count++] = {first * cell_width, row * cell_height, (last - first + 1) * cell_width, cell_height};
  }
  return count;
}

std::vector<Argb> render(const pc::Frame& frame, Phase phase, bool draw_pointer) {
  std::vector<Argb> pixels(pixel_count);
  render(frame, std::span<Argb, pixel_count>(pixels.data(), pixel_count), phase, draw_pointer);
  return pixels;
}

}  // namespace vga
