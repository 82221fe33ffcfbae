#include <algorithm>

#include "vga/font_tables/font_tables.h"
#include "vga/vga.h"

namespace vga {

namespace {

// Mode 3 refreshes at 70.086 Hz: 14268 µs a frame.
constexpr std::int64_t frame_us = 14268;
constexpr std::int64_t cursor_flip_us = 8 * frame_us;
constexpr std::int64_t blink_flip_us = 16 * frame_us;

// The line-drawing range, whose glyphs join across the 9th column.
bool repeats_eighth_column(std::uint8_t byte) { return byte >= 0xC0 && byte <= 0xDF; }

void paint_cell(std::span<Argb, pixel_count> pixels, int column, int row, std::uint8_t byte,
                std::uint8_t attribute, text::Font font, Phase phase) {
  const Argb background = palette[(attribute >> 4) & 0x07];
  const bool hidden_by_blink = (attribute & 0x80) && !phase.blink_on;
  const Argb foreground = hidden_by_blink ? background : palette[attribute & 0x0F];
  const auto rows = glyph_bitmap(font, byte);
  const bool wide = repeats_eighth_column(byte);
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

// The hardware cursor: lines start..end of its cell, in the cell's foreground. A start
// line past the end line shows nothing, as on the VGA.
void paint_cursor(std::span<Argb, pixel_count> pixels, const pc::Frame& frame, bool pointer) {
  const int column = frame.cursor_column - 1, row = frame.cursor_row - 1;
  if (column < 0 || column >= pc::screen_columns || row < 0 || row >= pc::screen_rows) return;
  const int start = (frame.cursor_shape >> 8) & 0x1F;
  const int end = std::min(frame.cursor_shape & 0x1F, cell_height - 1);
  const Argb colour = palette[shown_attribute(frame, pointer, column, row) & 0x0F];
  for (int y = start; y <= end; ++y) {
    Argb* line = pixels.data() + (row * cell_height + y) * width + column * cell_width;
    std::fill(line, line + cell_width, colour);
  }
}

}  // namespace

std::span<const std::uint8_t, cell_height> glyph_bitmap(text::Font font, std::uint8_t byte) {
  return font == text::Font::Czech ? font_tables::czech[byte] : font_tables::builtin[byte];
}

Phase phase_at(std::int64_t microseconds) {
  return {(microseconds / blink_flip_us) % 2 == 0, (microseconds / cursor_flip_us) % 2 == 0};
}

std::int64_t next_phase_change(std::int64_t microseconds) {
  return (microseconds / cursor_flip_us + 1) * cursor_flip_us;
}

bool shows_blink(const pc::Frame& frame) {
  if (frame.cursor_visible()) return true;
  for (int cell = 0; cell < pc::screen_columns * pc::screen_rows; ++cell)
    if (frame.video[2 * cell + 1] & 0x80) return true;
  return false;
}

void render(const pc::Frame& frame, std::span<Argb, pixel_count> pixels, Phase phase, bool draw_pointer) {
  const bool pointer = draw_pointer && frame.pointer_visible;
  for (int row = 0; row < pc::screen_rows; ++row)
    for (int column = 0; column < pc::screen_columns; ++column)
      paint_cell(pixels, column, row, frame.character(column, row),
                 shown_attribute(frame, pointer, column, row), frame.font, phase);
  if (frame.cursor_visible() && phase.cursor_on) paint_cursor(pixels, frame, pointer);
}

std::vector<Argb> render(const pc::Frame& frame, Phase phase, bool draw_pointer) {
  std::vector<Argb> pixels(pixel_count);
  render(frame, std::span<Argb, pixel_count>(pixels.data(), pixel_count), phase, draw_pointer);
  return pixels;
}

}  // namespace vga
