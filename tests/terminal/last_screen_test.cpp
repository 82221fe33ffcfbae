// The last screen that a halt leaves in the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "hosts/terminal/last_screen.h"

namespace {

using namespace hosts::terminal;

// Writes s from the given cell on, with one attribute for all of it. Nothing is cut at the right
// edge: cell numbers run on, so text past column 79 would continue in the next row.
void put(pc::Frame& frame, int column, int row, std::string_view s, std::uint8_t attribute = 0x0F) {
  for (char c : s) {
    const int cell = row * pc::screen_columns + column++;
    frame.video[2 * cell] = static_cast<std::uint8_t>(c);
    frame.video[2 * cell + 1] = attribute;
  }
}

int line_count(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(LastScreen, EndsAfterTheLastRowThatShowsAnything) {
  pc::Frame frame;
  put(frame, 0, 0, "MOUSE DRIVER NENALEZEN");
  put(frame, 0, 1, "MYS NENALEZENA => KONEC PROGRAMU");
  const std::string text = last_screen_text(frame, ColourDepth::vga);
  EXPECT_EQ(line_count(text), 2);
  EXPECT_NE(text.find("MYS NENALEZENA => KONEC PROGRAMU"), std::string::npos);
  // The last line resets the colours before it ends: ESC, [, 0, m and the newline are the 5 bytes
  // compared.
  EXPECT_EQ(text.substr(text.size() - 5), "\x1b[0m\n");
}

TEST(LastScreen, ABlankRowOnAColourStillShows) {
  pc::Frame frame;
  // Spaces have no ink, but 70h gives them a grey background, so row 24 counts as showing
  // something and the 24 empty rows above it are kept: 25 lines.
  put(frame, 0, 24, std::string(80, ' '), 0x70);
  EXPECT_EQ(line_count(last_screen_text(frame, ColourDepth::sixteen)), 25);
  EXPECT_EQ(last_screen_text(pc::Frame{}, ColourDepth::sixteen), "");
}

TEST(LastScreen, ControlBytesShowAsGlyphsAndNeverReachTheTerminal) {
  pc::Frame frame;
  std::string every_byte;
  for (int b = 1; b < 256; ++b) every_byte.push_back(static_cast<char>(b));
  put(frame, 0, 0, every_byte.substr(0, 80));
  put(frame, 0, 1, every_byte.substr(80, 80));
  put(frame, 0, 2, every_byte.substr(160, 80));
  put(frame, 0, 3, every_byte.substr(240));
  for (ColourDepth depth : {ColourDepth::mono, ColourDepth::eight, ColourDepth::sixteen, ColourDepth::vga}) {
    const std::string text = last_screen_text(frame, depth);
    // Only SGR sequences and line ends may hold bytes below 32.
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Unsigned, since the bytes of UTF-8 glyphs are 80h and up and would be negative in a signed
      // char.
      const auto b = static_cast<unsigned char>(text[i]);
      if (b == '\n') continue;
      if (b != 0x1b) {
        ASSERT_GE(b, 0x20) << "byte " << int(b) << " at " << i;
        continue;
      }
      // A const std::string yields a zero byte at index size(), so a sequence cut off at the end
      // fails these checks instead of being read past.
      ASSERT_EQ(text[i + 1], '[');
      std::size_t end = i + 2;
      while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == ';')) ++end;
      ASSERT_EQ(text[end], 'm');
      // Stops on the m, since the loop itself still adds one.
      i = end;
    }
    EXPECT_NE(text.find("☺☻♥"), std::string::npos);
    // Bytes 1Bh to 21h. They share an attribute, so no sequence may come between their glyphs.
    EXPECT_NE(text.find("←∟↔▲▼ !"), std::string::npos);
  }
}

TEST(LastScreen, UsesTheFontOfTheFrame) {
  pc::Frame frame;
  put(frame, 0, 0, "\x87\x80");
  EXPECT_NE(last_screen_text(frame, ColourDepth::vga).find("çÇ"), std::string::npos);
  frame.font = text::Font::Czech;
  EXPECT_NE(last_screen_text(frame, ColourDepth::vga).find("čČ"), std::string::npos);
}

TEST(LastScreen, ColoursChangeWhereTheAttributeDoes) {
  pc::Frame frame;
  put(frame, 0, 0, "ab", 0x1E);
  put(frame, 2, 0, "c", 0x4F);
  const std::string text = last_screen_text(frame, ColourDepth::sixteen);
  // Two sequences of 10 bytes and three letters make 23. 1Eh is yellow on blue, 93 and 44; 4Fh is
  // white on red, 97 and 41; b needs no sequence of its own.
  EXPECT_EQ(text.substr(0, 23), "\x1b[0;93;44mab\x1b[0;97;41mc");
}

}  // namespace
