/*
 * Checks how a text frame becomes VGA pixels, and when and where that picture has to be painted
 * again. Most tests set a few cells in a blank frame, render it in a given blink phase and read
 * single pixels back by cell. Others test the fonts' bitmaps directly, and the clock that turns
 * microseconds into phases and gives the next flip. The last one joins the parts: painting the
 * changed cells over an old picture must equal a full render of the new frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "cells.h"

namespace {

using vga_test::blank_frame;
using vga_test::cell_pixel;
using vga_test::put;

// The colours of the VGA text palette as opaque ARGB. Brown has half the green that its
// neighbours' pattern suggests, AA5500 and not AAAA00.
constexpr vga::Argb black = 0xFF000000, blue = 0xFF0000AA, green = 0xFF00AA00, red = 0xFFAA0000,
                    brown = 0xFFAA5500, grey = 0xFFAAAAAA, yellow = 0xFFFFFF55;

// The IBM VGA font's "A", row by row.
constexpr const char* letter_a[16] = {
    "........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
    "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "........", "........",
};

TEST(VgaRender, GlyphShapeInForegroundOnBackground) {
  pc::Frame frame = blank_frame();
  put(frame, 5, 3, 'A', 0x1E);  // yellow on blue
  const auto pixels = vga::render(frame);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(cell_pixel(pixels, 5, 3, x, y), letter_a[y][x] == '#' ? yellow : blue) << x << "," << y;
  EXPECT_EQ(cell_pixel(pixels, 4, 3, 8, 7), black);  // the neighbours stay as they are
  EXPECT_EQ(cell_pixel(pixels, 6, 3, 0, 7), black);
}

TEST(VgaRender, NinthColumnRepeatsTheEighthOnlyForLineDrawing) {
  struct Case {
    std::uint8_t byte;
    int row;  // a row whose 8th column is lit
    bool ninth_lit;
  };
  const Case cases[] = {
      {0xB2, 5, false},  // dark shade, just below the line-drawing range
      {0xC0, 7, true},   // └, first of the range
      {0xC4, 7, true},   // ─
      {0xDB, 15, true},  // █
      {0xDF, 0, true},   // ▀, last of the range
      {0xEC, 7, false},  // ∞, above the range
  };
  for (const Case& c : cases)
    for (text::Font font : {text::Font::Builtin, text::Font::Czech}) {
      pc::Frame frame = blank_frame();
      frame.font = font;
      put(frame, 10, 0, c.byte, 0x07);
      const auto pixels = vga::render(frame);
      // The 8th column has to be lit first, or a dark 9th would prove nothing. That is why each
      // case names its own row.
      ASSERT_EQ(cell_pixel(pixels, 10, 0, 7, c.row), grey) << std::hex << int(c.byte);
      EXPECT_EQ(cell_pixel(pixels, 10, 0, 8, c.row), c.ninth_lit ? grey : black) << std::hex << int(c.byte);
      // The repeated column belongs to the same cell and must not reach the next one.
      EXPECT_EQ(cell_pixel(pixels, 11, 0, 0, c.row), black);
    }
}

TEST(VgaRender, BlinkOffShowsBlinkingGlyphsInTheirBackground) {
  pc::Frame frame = blank_frame();
  // C7h is bit 7 for blink, background 4 and foreground 7. A full block shows the foreground in
  // all its pixels, so any pixel tells which colour was used.
  put(frame, 0, 0, 0xDB, 0xC7);  // █ blinking, light grey on red
  put(frame, 1, 0, 0xDB, 0x47);  // the same without blink
  const auto on = vga::render(frame, {.blink_on = true, .cursor_on = true});
  const auto off = vga::render(frame, {.blink_on = false, .cursor_on = true});
  EXPECT_EQ(cell_pixel(on, 0, 0, 3, 3), grey);
  EXPECT_EQ(cell_pixel(off, 0, 0, 3, 3), red);  // the background, not brightened by bit 7
  EXPECT_EQ(cell_pixel(off, 0, 0, 8, 3), red);
  EXPECT_EQ(cell_pixel(off, 1, 0, 3, 3), grey);
}

TEST(VgaRender, PointerInvertsItsCellWhenVisibleAndAsked) {
  pc::Frame frame = blank_frame();
  put(frame, 40, 12, 0xDB, 0xAE);  // █ blinking yellow on green; under the pointer 51h
  frame.pointer_column = 40;
  frame.pointer_row = 12;
  frame.pointer_visible = true;
  const vga::Phase blink_off{.blink_on = false, .cursor_on = true};
  // 51h has foreground 1 and bit 7 clear: inverting drops the blink, so the block is drawn in blue
  // even in the off phase.
  EXPECT_EQ(cell_pixel(vga::render(frame, blink_off), 40, 12, 2, 2), blue);  // no blink
  EXPECT_EQ(cell_pixel(vga::render(frame, blink_off), 41, 12, 2, 2), black);
  // The third argument leaves the pointer out. The cell then blinks again and shows its own
  // background, green from AEh.
  EXPECT_EQ(cell_pixel(vga::render(frame, blink_off, false), 40, 12, 2, 2), green);

  // A space has no ink, so the pixel read is the background alone.
  put(frame, 40, 12, ' ', 0x1E);  // yellow on blue; under the pointer 61h, blue on brown
  EXPECT_EQ(cell_pixel(vga::render(frame), 40, 12, 2, 2), brown);
  frame.pointer_visible = false;
  EXPECT_EQ(cell_pixel(vga::render(frame), 40, 12, 2, 2), blue);
}

TEST(VgaRender, CursorFillsItsShapesLinesInTheCellsForeground) {
  pc::Frame frame = blank_frame();
  put(frame, 4, 1, ' ', 0x1E);
  frame.cursor_column = 5;  // 1-based: cell (4, 1)
  frame.cursor_row = 2;
  struct Case {
    std::uint16_t shape;
    vga::Phase phase;
    int first, last;  // lit lines, or first > last for none
  };
  const Case cases[] = {
      {0x0D0E, {}, 13, 14},
      {0x0506, {}, 5, 6},
      {0x000F, {}, 0, 15},
      {0x0D0E, {.blink_on = true, .cursor_on = false}, 1, 0},
      {0x2607, {}, 1, 0},  // bit 5: hidden
      {0x0705, {}, 1, 0},  // start past end
  };
  for (const Case& c : cases) {
    frame.cursor_shape = c.shape;
    const auto pixels = vga::render(frame, c.phase);
    for (int y = 0; y < 16; ++y) {
      const vga::Argb expected = y >= c.first && y <= c.last ? yellow : blue;
      EXPECT_EQ(cell_pixel(pixels, 4, 1, 0, y), expected) << std::hex << c.shape << " line " << y;
      // The cursor covers the 9th column too, although the space beneath it has no ink to repeat.
      EXPECT_EQ(cell_pixel(pixels, 4, 1, 8, y), expected) << std::hex << c.shape << " line " << y;
    }
  }
}

// Lit pixels in rows first..last of a glyph.
int lit(std::span<const std::uint8_t, 16> glyph, int first, int last) {
  int count = 0;
  for (int y = first; y <= last; ++y) count += std::popcount(glyph[y]);
  return count;
}

TEST(VgaFonts, CzechPageHasItsOwnLettersAndThePcBoxLines) {
  // 87h is ç in code page 437 (a cedilla below the line) and č in Kamenický (a caron above).
  const auto c_cedilla = vga::glyph_bitmap(text::Font::Builtin, 0x87);
  const auto c_caron = vga::glyph_bitmap(text::Font::Czech, 0x87);
  EXPECT_GT(lit(c_cedilla, 12, 15), 0);
  EXPECT_EQ(lit(c_cedilla, 0, 3), 0);
  EXPECT_EQ(lit(c_caron, 12, 15), 0);
  EXPECT_GT(lit(c_caron, 0, 3), 0);

  // Both pages share the shades and box lines; the Czech page must keep the double lines.
  for (int byte = 0xB0; byte <= 0xDF; ++byte) {
    const auto ibm = vga::glyph_bitmap(text::Font::Builtin, static_cast<std::uint8_t>(byte));
    const auto czech = vga::glyph_bitmap(text::Font::Czech, static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(std::equal(ibm.begin(), ibm.end(), czech.begin())) << std::hex << byte;
  }
}

TEST(VgaFonts, EveryVisibleByteHasPixels) {
  for (text::Font font : {text::Font::Builtin, text::Font::Czech})
    for (int byte = 0; byte < 256; ++byte) {
      const bool blank = byte == 0 || byte == 0x20 || byte == 0xFF;
      const auto bitmap = vga::glyph_bitmap(font, static_cast<std::uint8_t>(byte));
      // Compared both ways: the three blank bytes must have no ink, and the others at least one
      // pixel, in either font.
      EXPECT_EQ(lit(bitmap, 0, 15) == 0, blank) << (font == text::Font::Czech ? "Czech " : "437 ") << byte;
    }
}

TEST(VgaPhase, CursorFlipsEveryEightFramesAndGlyphsEverySixteen) {
  constexpr std::int64_t frame_us = 1'000'000 / 70;
  struct Case {
    int frame;
    bool blink_on, cursor_on;
  };
  // The samples lie beside the flips, not on them, so rounding in frame_us cannot decide a case.
  // Frames 7 and 9 enclose the cursor's first flip at 8; by 17 the cursor is on again and the
  // glyphs are off; by 33 both are back on.
  const Case cases[] = {{0, true, true}, {7, true, true}, {9, true, false}, {17, false, true},
                        {25, false, false}, {33, true, true}};
  for (const Case& c : cases) {
    const vga::Phase phase = vga::phase_at(c.frame * frame_us);
    EXPECT_EQ(phase.blink_on, c.blink_on) << c.frame;
    EXPECT_EQ(phase.cursor_on, c.cursor_on) << c.frame;
  }
}

// A wait sleeps to the next flip of what blinks, and only of that: glyphs alone skip the
// cursor's flips, and nothing blinking wakes nothing.
TEST(VgaPhase, NextChangeIsTheNextFlipOfWhatBlinks) {
  constexpr std::int64_t frame_us = 14268;
  struct Case {
    vga::Blinking what;
    std::int64_t at;
  };
  const Case cases[] = {
      {{true, false}, 0},       {{true, false}, 9 * frame_us}, {{true, false}, 100 * frame_us + 3},
      {{false, true}, 0},       {{false, true}, 5 * frame_us}, {{true, true}, 9 * frame_us},
      {{true, true}, 17 * frame_us - 1},
  };
  for (const Case& c : cases) {
    const std::int64_t next = vga::next_phase_change(c.at, c.what);
    // True if something that counts in this case looks different at the two times. With glyphs
    // alone, a cursor flip between them is ignored, so from 0 the answer lies at the flip near
    // frame 16 and not at 8.
    const auto flips = [&](std::int64_t a, std::int64_t b) {
      const vga::Phase pa = vga::phase_at(a), pb = vga::phase_at(b);
      return (c.what.glyphs && pa.blink_on != pb.blink_on) || (c.what.cursor && pa.cursor_on != pb.cursor_on);
    };
    ASSERT_GT(next, c.at);
    // Together these pin the result to the microsecond: one before next the picture is as it was
    // at the start, and at next it has changed.
    EXPECT_FALSE(flips(c.at, next - 1)) << c.at;
    EXPECT_TRUE(flips(next - 1, next)) << c.at;
  }
  // With nothing blinking there is no next flip, and -1 stands for that.
  EXPECT_EQ(vga::next_phase_change(5 * frame_us, {}), -1);
}

TEST(VgaPhase, OnlyVisibleBlinkingGlyphsOrADrawnCursorBlink) {
  struct Case {
    const char* what;
    int column, row;
    std::uint8_t byte, attribute;
    std::uint16_t cursor_shape;
    int cursor_column;
    bool glyphs, cursor;
  };
  const Case cases[] = {
      {"plain cell, hidden cursor", 3, 3, 'x', 0x1F, 0x2607, 1, false, false},
      {"blinking glyph", 79, 24, 'x', 0x8F, 0x2607, 1, true, false},
      {"blinking blank", 79, 24, ' ', 0x8F, 0x2607, 1, false, false},
      {"cursor shown", 3, 3, 'x', 0x1F, 0x0607, 1, false, true},
      {"cursor start past its end", 3, 3, 'x', 0x1F, 0x0E0D, 1, false, false},
      {"cursor off the screen", 3, 3, 'x', 0x1F, 0x0607, 81, false, false},
      {"both", 0, 0, 0xDB, 0xF0, 0x0007, 80, true, true},
  };
  for (const Case& c : cases) {
    pc::Frame frame = blank_frame();
    put(frame, c.column, c.row, c.byte, c.attribute);
    frame.cursor_shape = c.cursor_shape;
    frame.cursor_column = c.cursor_column;
    const vga::Blinking what = vga::blinking(frame);
    EXPECT_EQ(what.glyphs, c.glyphs) << c.what;
    EXPECT_EQ(what.cursor, c.cursor) << c.what;
  }
}

// Painting only the changed cells over the old picture gives the new picture, and a
// pointer that moved within its cell changes nothing.
TEST(VgaDamage, RepaintingTheChangedCellsGivesTheWholePicture) {
  pc::Frame before = blank_frame();
  put(before, 10, 5, 'A', 0x1E);
  put(before, 20, 6, 'B', 0x9E);  // blinks
  before.cursor_shape = 0x0607;
  // 1-based, so the cursor is in cell (30, 7), apart from the pointer and the two letters; each
  // change below then touches cells of its own.
  before.cursor_column = 31, before.cursor_row = 8;
  before.pointer_visible = true;
  before.pointer_column = 10, before.pointer_row = 5;
  const vga::Phase on{true, true}, cursor_off{true, false}, blink_off{false, true};
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*change)(pc::Frame&);
    vga::Phase phase;
    std::size_t cells;  // how many cells repaint
  };
  // A move repaints two cells, the one left and the one entered; hiding or flipping repaints one.
  // The glyphs' flip touches just the B, the one cell with bit 7 set. A new font repaints all 80 *
  // 25 = 2000.
  const Case cases[] = {
      {"nothing", [](pc::Frame&) {}, on, 0},
      {"pointer to another cell", [](pc::Frame& f) { f.pointer_column = 11; }, on, 2},
      {"pointer hidden", [](pc::Frame& f) { f.pointer_visible = false; }, on, 1},
      {"a byte written", [](pc::Frame& f) { put(f, 40, 20, 'Z', 0x4F); }, on, 1},
      {"cursor moved", [](pc::Frame& f) { f.cursor_column = 1; }, on, 2},
      {"cursor hidden", [](pc::Frame& f) { f.cursor_shape = 0x2607; }, on, 1},
      {"cursor flipped", [](pc::Frame&) {}, cursor_off, 1},
      {"glyphs' blink flipped", [](pc::Frame&) {}, blink_off, 1},
      {"font", [](pc::Frame& f) { f.font = text::Font::Czech; }, on, pc::screen_columns * pc::screen_rows},
  };
  for (const Case& c : cases) {
    pc::Frame after = before;
    c.change(after);
    const pc::CellSet cells = vga::changed_cells(before, on, after, c.phase);
    // The count catches a set that is too large, which the comparison of pixels below would let
    // pass.
    EXPECT_EQ(cells.count(), c.cells) << c.what;
    // Starts from the old picture, so a cell missing from the set keeps its old pixels and makes
    // the comparison with the full render fail.
    std::vector<vga::Argb> pixels = vga::render(before, on);
    vga::render_cells(after, std::span<vga::Argb, vga::pixel_count>(pixels.data(), vga::pixel_count), c.phase, cells);
    EXPECT_TRUE(pixels == vga::render(after, c.phase)) << c.what;
  }
}

}  // namespace
