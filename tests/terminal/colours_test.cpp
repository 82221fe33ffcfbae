// VGA attributes on terminals of every colour depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "hosts/terminal/cell_style.h"

namespace {

using namespace hosts::terminal;

// A depth needs both enough colours and a pair for every combination: 16 x 16 = 256 pairs for
// sixteen, 8 x 8 = 64 for eight. So 256 colours with 64 pairs fall to eight, and 63 pairs leave
// mono.
TEST(ColourDepth, FollowsWhatTheTerminalHas) {
  struct Case {
    bool has_colours;
    int colours, pairs;
    ColourDepth depth;
  };
  for (const Case& c : {Case{false, 256, 65536, ColourDepth::mono}, Case{true, 256, 65536, ColourDepth::vga},
                        Case{true, 16, 256, ColourDepth::sixteen}, Case{true, 256, 64, ColourDepth::eight},
                        Case{true, 8, 64, ColourDepth::eight}, Case{true, 8, 63, ColourDepth::mono},
                        Case{true, 16, 128, ColourDepth::eight}})
    EXPECT_EQ(colour_depth(c.has_colours, c.colours, c.pairs), c.depth) << c.colours << " " << c.pairs;
}

// The foreground and background that the terminal shows for an attribute.
std::pair<int, int> shown_colours(ColourDepth depth, std::uint8_t attribute) {
  const auto pairs = colour_pairs(depth);
  const int pair = cell_style(depth, attribute).pair;
  const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const PairColours& p) { return p.pair == pair; });
  // No colour is -1, so a style whose pair is missing from the table fails the comparison.
  if (it == pairs.end()) return {-1, -1};
  return {it->foreground, it->background};
}

// Sixteen-colour numbers swap the red and blue bits of the VGA ones: yellow 14 (1110) becomes 11
// (1011), and blue 1 becomes 4. The 256-colour numbers are all 16 or above, in the colour cube and
// grey ramp: brown is 130 = 16 + 36 * 3 + 6 * 1, red 3 and green 1 of 5.
TEST(CellStyle, ColoursOfTheVgaAndOfSixteenColourTerminals) {
  struct Case {
    std::uint8_t attribute;
    std::pair<int, int> vga, sixteen;
  };
  for (const Case& c : {
           Case{0x07, {248, 16}, {7, 0}},   // light grey on black
           Case{0x1E, {227, 19}, {11, 4}},  // yellow on blue: a highlighted menu item
           Case{0x70, {16, 248}, {0, 7}},   // black on light grey: the menu bar
           Case{0x4F, {231, 124}, {15, 1}}, // white on red: an error window
           Case{0x06, {130, 16}, {3, 0}},   // brown, not dark yellow
           Case{0x08, {240, 16}, {8, 0}},   // dark grey
           Case{0x3C, {203, 37}, {9, 6}},   // light red on cyan
           Case{0xF1, {19, 248}, {4, 7}},   // blink does not brighten the background
       }) {
    EXPECT_EQ(shown_colours(ColourDepth::vga, c.attribute), c.vga) << int(c.attribute);
    EXPECT_EQ(shown_colours(ColourDepth::sixteen, c.attribute), c.sixteen) << int(c.attribute);
  }
}

TEST(CellStyle, EightColoursShowTheBrightHalfInBold) {
  const auto pairs = colour_pairs(ColourDepth::eight);
  for (const PairColours& p : pairs) {
    // Curses keeps pair 0 for the terminal's default colours, so of 64 pairs only 1 to 63 can be
    // defined.
    EXPECT_GE(p.pair, 1);
    EXPECT_LE(p.pair, 63);
  }
  for (int a = 0; a < 256; ++a) {
    const CellStyle style = cell_style(ColourDepth::eight, static_cast<std::uint8_t>(a));
    EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), [&](const PairColours& p) { return p.pair == style.pair; }))
        << a;
  }
  // Foreground 14 loses its bright bit and becomes 6, which is 3 in terminal order; bold stands in
  // for the lost bit. Foreground 7 in 0x17 has no such bit and stays plain.
  EXPECT_EQ(shown_colours(ColourDepth::eight, 0x1E), std::make_pair(3, 4));
  EXPECT_TRUE(cell_style(ColourDepth::eight, 0x1E).bold);
  EXPECT_FALSE(cell_style(ColourDepth::eight, 0x17).bold);
}

// Eight by eight colours need 64 pairs and 63 can be defined, so black on black goes without one
// and is drawn as a blank. Dark grey would be bold black on black; it is shown as dim light grey
// instead, so its text stays visible.
TEST(CellStyle, EightColoursWithoutABlackOnBlackPair) {
  const CellStyle black = cell_style(ColourDepth::eight, 0x00);
  EXPECT_TRUE(black.blank);
  const CellStyle dark_grey = cell_style(ColourDepth::eight, 0x08);
  EXPECT_FALSE(dark_grey.blank);
  EXPECT_TRUE(dark_grey.dim);
  EXPECT_FALSE(dark_grey.bold);
  EXPECT_EQ(shown_colours(ColourDepth::eight, 0x08), std::make_pair(7, 0));
}

TEST(CellStyle, MonoUsesBoldAndReverse) {
  EXPECT_TRUE(cell_style(ColourDepth::mono, 0x0F).bold);
  EXPECT_TRUE(cell_style(ColourDepth::mono, 0x70).reverse);
  EXPECT_FALSE(cell_style(ColourDepth::mono, 0x07).reverse);
  EXPECT_TRUE(cell_style(ColourDepth::mono, 0x11).blank);  // blue on blue hides its glyph
  EXPECT_TRUE(colour_pairs(ColourDepth::mono).empty());
}

// The two attributes differ only in bit 7, so nothing but the blink bit can cause the difference.
TEST(CellStyle, BlinkBitBlinksAtEveryDepth) {
  for (ColourDepth depth : {ColourDepth::mono, ColourDepth::eight, ColourDepth::sixteen, ColourDepth::vga}) {
    EXPECT_TRUE(cell_style(depth, 0x8E).blink);
    EXPECT_FALSE(cell_style(depth, 0x0E).blink);
  }
}

// A number listed twice would give one pair two sets of colours, and shown_colours would see only
// the first. Mono is left out because its table is empty.
TEST(CellStyle, PairsAreDefinedOnce) {
  for (ColourDepth depth : {ColourDepth::eight, ColourDepth::sixteen, ColourDepth::vga}) {
    std::set<int> numbers;
    for (const PairColours& p : colour_pairs(depth)) EXPECT_TRUE(numbers.insert(p.pair).second) << p.pair;
  }
}

// Each sequence begins with 0, a reset, so nothing carries over from the cell before. In 0x9C, bit
// 7 gives the 5 for blink, background 1 gives 44, and bright foreground 12 gives 91.
TEST(SgrSequence, ForEveryDepth) {
  EXPECT_EQ(sgr_sequence(ColourDepth::vga, 0x1E), "\x1b[0;38;5;227;48;5;19m");
  EXPECT_EQ(sgr_sequence(ColourDepth::sixteen, 0x9C), "\x1b[0;91;44;5m");
  EXPECT_EQ(sgr_sequence(ColourDepth::eight, 0x0E), "\x1b[0;1;33;40m");
  EXPECT_EQ(sgr_sequence(ColourDepth::eight, 0x70), "\x1b[0;30;47m");
  EXPECT_EQ(sgr_sequence(ColourDepth::mono, 0x70), "\x1b[0;7m");
}

}  // namespace
