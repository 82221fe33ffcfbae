// The screen's bytes become glyphs through the current font, and nothing else reaches the
// terminal: no control character, no glyph that takes two cells.
#include <gtest/gtest.h>

#include <clocale>
#include <wchar.h>

#include "hosts/terminal/screen_cells.h"

namespace {

using hosts::terminal::compose;

// Puts one character into the screen's first cell. A cell takes two bytes of video memory, the
// character and then its attribute, so cell 0 is bytes 0 and 1, and callers read the result from
// compose(...)[0].
pc::Frame frame_with(text::Font font, std::uint8_t byte, std::uint8_t attribute = 0x07) {
  pc::Frame frame;
  frame.font = font;
  frame.video[0] = byte;
  frame.video[1] = attribute;
  return frame;
}

struct GlyphCase {
  text::Font font;
  std::uint8_t byte;
  char32_t glyph;
};

class GlyphOfByte : public testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphOfByte, ShowsTheFontsGlyph) {
  const GlyphCase c = GetParam();
  EXPECT_EQ(compose(frame_with(c.font, c.byte))[0].glyph, c.glyph);
}

// 80h and 87h are listed under both fonts with different letters, so a compose that ignored the
// font would fail; 1Bh must give the same arrow in both.
INSTANTIATE_TEST_SUITE_P(
    ControlBytesAndBothFonts, GlyphOfByte,
    testing::Values(GlyphCase{text::Font::Builtin, 0x00, U' '}, GlyphCase{text::Font::Builtin, 0x07, U'•'},
                    GlyphCase{text::Font::Builtin, 0x08, U'◘'}, GlyphCase{text::Font::Builtin, 0x0A, U'◙'},
                    GlyphCase{text::Font::Builtin, 0x0D, U'♪'}, GlyphCase{text::Font::Builtin, 0x1B, U'←'},
                    GlyphCase{text::Font::Czech, 0x1B, U'←'}, GlyphCase{text::Font::Builtin, 0x7F, U'⌂'},
                    GlyphCase{text::Font::Builtin, 0x80, U'Ç'}, GlyphCase{text::Font::Czech, 0x80, U'Č'},
                    GlyphCase{text::Font::Builtin, 0x87, U'ç'}, GlyphCase{text::Font::Czech, 0x87, U'č'},
                    GlyphCase{text::Font::Czech, 0x9E, U'Ř'}, GlyphCase{text::Font::Builtin, 0x9B, U'¢'},
                    GlyphCase{text::Font::Builtin, 0xCD, U'═'}, GlyphCase{text::Font::Czech, 0xC9, U'╔'},
                    GlyphCase{text::Font::Czech, 0xB0, U'░'}, GlyphCase{text::Font::Builtin, 0xFF, U'\u00A0'}));

TEST(Glyphs, EveryByteOfBothFontsIsOnePrintableCell) {
  // wcwidth follows LC_CTYPE, and the plain C locale need not know glyphs beyond ASCII, so the
  // test stops here if the UTF-8 locale cannot be set.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (text::Font font : {text::Font::Builtin, text::Font::Czech}) {
    // An int counter, because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int byte = 0; byte < 256; ++byte) {
      const char32_t g = compose(frame_with(font, static_cast<std::uint8_t>(byte)))[0].glyph;
      SCOPED_TRACE(testing::Message() << "font " << static_cast<int>(font) << " byte " << byte);
      // The bounds are the C0 codes, then DEL with the C1 codes; A0h, the no-break space that byte
      // FFh gives, passes.
      EXPECT_FALSE(g < 0x20 || (g >= 0x7F && g < 0xA0)) << "a control character";
      EXPECT_EQ(wcwidth(static_cast<wchar_t>(g)), 1);
    }
  }
}

TEST(Glyphs, PointerInvertsTheAttributeOfItsCellOnly) {
  pc::Frame frame;
  frame.video[2 * (3 * 80 + 10)] = 'x';
  frame.video[2 * (3 * 80 + 10) + 1] = 0x1E;
  // The right-hand neighbour, cell 251, gets the same attribute, so an inversion that spilled over
  // would show there as 61h too.
  frame.video[2 * (3 * 80 + 11) + 1] = 0x1E;
  frame.pointer_column = 10;
  frame.pointer_row = 3;

  const auto hidden = compose(frame);
  EXPECT_EQ(hidden[3 * 80 + 10].attribute, 0x1E);

  frame.pointer_visible = true;
  const auto shown = compose(frame);
  EXPECT_EQ(shown[3 * 80 + 10].glyph, U'x');
  EXPECT_EQ(shown[3 * 80 + 10].attribute, 0x61);
  EXPECT_EQ(shown[3 * 80 + 11].attribute, 0x1E);
}

TEST(Glyphs, PointerOffTheScreenChangesNothing) {
  pc::Frame frame;
  frame.pointer_visible = true;
  const auto plain = compose(pc::Frame{});
  // Each position is just outside one edge. As plain cell numbers (80, 0) would be 80, the first
  // cell of row 1, and (-1, 3) would be 239, the last of row 2, so column and row must be checked
  // apart.
  for (auto [column, row] : {std::pair{80, 0}, {0, 25}, {-1, 3}}) {
    frame.pointer_column = column;
    frame.pointer_row = row;
    EXPECT_EQ(compose(frame), plain) << column << "," << row;
  }
}

}  // namespace
