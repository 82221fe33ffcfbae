// The bytes that put a frame's cells on the terminal.
#include <gtest/gtest.h>

#include "hosts/terminal/frame_bytes.h"

namespace {

using namespace hosts::terminal;

// An xterm's strings, written short so that the expected bytes can be read.
TerminalStrings test_terminal() {
  TerminalStrings s;
  s.cup = "<%p1%d,%p2%d>";
  s.sgr0 = "<0>";
  s.bold = "<b>";
  s.reverse = "<r>";
  s.setaf = "<f%p1%d>";
  s.setab = "<g%p1%d>";
  s.civis = "<hide>";
  s.cnorm = "<show>";
  return s;
}

CellStyle style(int pair, bool bold = false) {
  CellStyle s;
  s.pair = pair;
  s.bold = bold;
  return s;
}

TEST(FrameBytes, AddressesOnlyWhereTheCursorIsNotAndStylesOnlyWhereTheyChange) {
  FrameBytes out(test_terminal(), ColourDepth::sixteen, 25, 80);
  out.put(3, 10, U'a', style(1, true));
  out.put(3, 11, U'b', style(1, true));
  out.put(3, 12, U'c', style(1));  // bold ends with a reset, not by being left out
  out.put(4, 0, U'd', style(1));
  EXPECT_EQ(out.take(), "<3,10><0><b><f0><g0>ab<0><f0><g0>c<4,0>d<0>");
  // Nothing is taken for granted in the next frame: curses may have drawn in between.
  out.put(4, 1, U'e', style(1));
  EXPECT_EQ(out.take(), "<4,1><0><f0><g0>e<0>");
}

TEST(FrameBytes, GlyphsAsUtf8AndBlanksAsSpaces) {
  FrameBytes out(test_terminal(), ColourDepth::mono, 25, 80);
  CellStyle blank;
  blank.blank = true;
  out.put(0, 0, U'č', CellStyle{});
  out.put(0, 1, U'█', blank);
  EXPECT_EQ(out.take(), "<0,0><0>\xC4\x8D <0>");
}

TEST(FrameBytes, AfterTheLastColumnTheNextCellIsAddressed) {
  FrameBytes out(test_terminal(), ColourDepth::mono, 25, 80);
  out.put(0, 79, U'x', CellStyle{});
  out.put(1, 0, U'y', CellStyle{});
  EXPECT_EQ(out.take(), "<0,79><0>x<1,0>y<0>");
}

TEST(FrameBytes, TheCursorIsShownAndPlacedAfterTheCells) {
  FrameBytes out(test_terminal(), ColourDepth::mono, 25, 80);
  out.put(2, 5, U'x', CellStyle{});
  out.cursor_visibility(true);
  out.place_cursor(2, 6);  // where it is already
  EXPECT_EQ(out.take(), "<2,5><0>x<show><0>");
  out.cursor_visibility(false);
  EXPECT_EQ(out.take(), "<hide>");
}

// On a terminal whose automatic margins wrap at once, the bottom-right cell would scroll
// the whole screen up by a row.
TEST(FrameBytes, TheBottomRightCellNeverScrollsTheScreen) {
  struct Case {
    bool scrolls;
    std::string rmam, expected;
  };
  for (const Case& c : {Case{false, "", "<24,79><0>z<0>"}, Case{true, "<-am>", "<24,79><0><-am>z<+am><0>"},
                        Case{true, "", ""}}) {
    TerminalStrings strings = test_terminal();
    strings.scrolls_at_corner = c.scrolls;
    strings.rmam = c.rmam;
    strings.smam = c.rmam.empty() ? "" : "<+am>";
    FrameBytes out(strings, ColourDepth::mono, 25, 80);
    out.put(24, 79, U'z', CellStyle{});
    EXPECT_EQ(out.take(), c.expected) << c.scrolls << c.rmam;
  }
}

}  // namespace
