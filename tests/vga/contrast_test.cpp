// The high-contrast colours: every pair a cell can show reads at 4.5:1 or more, and so every
// pair the game's pictures use; shapes and one-colour cells stay as they were.
#include "vga/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

#include "cells.h"

namespace {

double pair_contrast(std::uint8_t attribute) {
  return vga::contrast_ratio(vga::palette[attribute & 0x0F], vga::palette[(attribute >> 4) & 0x07]);
}

TEST(Contrast, TheRatioRunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(vga::contrast_ratio(0xFF000000, 0xFFFFFFFF), 21.0);
  EXPECT_DOUBLE_EQ(vga::contrast_ratio(0xFFFFFFFF, 0xFF000000), 21.0);
  EXPECT_DOUBLE_EQ(vga::contrast_ratio(0xFF0000AA, 0xFF0000AA), 1.0);
  EXPECT_NEAR(vga::contrast_ratio(0xFF555555, 0xFF000000), 2.82, 0.01);  // dark grey on black
}

// Every attribute, blinking or not: its pair reads, its background and blink stay, and a
// pair that read already is left alone.
TEST(Contrast, EveryPairOfTwoColoursReadsAndKeepsItsBackground) {
  int raised = 0;
  for (int a = 0; a < 256; ++a) {
    const auto attribute = static_cast<std::uint8_t>(a);
    const std::uint8_t high = vga::high_contrast_attribute(attribute);
    EXPECT_EQ(high & 0xF0, attribute & 0xF0) << std::hex << a;
    if ((attribute & 0x0F) == ((attribute >> 4) & 0x07)) {
      EXPECT_EQ(high, attribute) << "a foreground in its background's colour shows nothing " << std::hex << a;
      continue;
    }
    EXPECT_GE(pair_contrast(high), vga::readable_contrast) << std::hex << a;
    if (pair_contrast(attribute) >= vga::readable_contrast) {
      EXPECT_EQ(high, attribute) << std::hex << a;
    }
    raised += high != attribute;
  }
  EXPECT_GT(raised, 0);
}

// Only cells that show both colours change, and only their foreground.
TEST(Contrast, OneColourCellsAndGlyphsKeepWhatTheyAre) {
  struct Case {
    const char* what;
    std::uint8_t byte, attribute;
    bool changes;
  };
  const Case cases[] = {
      {"a letter in dark grey on blue", 'A', 0x18, true},
      {"a half block, a picture's shape", 0xDF, 0x41, true},
      {"a space", ' ', 0x18, false},
      {"a full block", 0xDB, 0x18, false},
      {"a letter hidden in its background's colour", 'A', 0x11, false},
      {"white on blue, which reads", 'A', 0x1F, false},
  };
  pc::Frame frame = vga_test::blank_frame();
  for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) vga_test::put(frame, k, 3, cases[k].byte, cases[k].attribute);
  const pc::Frame high = vga::high_contrast(frame);
  for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
    EXPECT_EQ(high.character(k, 3), cases[k].byte) << cases[k].what;
    EXPECT_EQ(high.attribute(k, 3) != cases[k].attribute, cases[k].changes) << cases[k].what;
  }
}

// Every picture the game shows, as the screen holds it (cells of a character and an
// attribute): each pair of colours a cell of it shows reads at 4.5:1 in high contrast.
TEST(Contrast, EveryPairTheGamesPicturesUseReads) {
  int pictures = 0;
  std::set<std::uint8_t> pairs, low;
  // The languages' variants of the pictures lie in folders beside them.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VRBOL_BUILD_PICTURE_DIR)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    ++pictures;
    for (std::size_t at = 0; at < bytes.size(); at += pc::video_bytes) {
      pc::Frame frame = vga_test::blank_frame();
      frame.font = text::Font::Czech;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), std::min(bytes.size() - at, std::size_t{pc::video_bytes}),
                  frame.video.begin());
      const pc::Frame high = vga::high_contrast(frame);
      for (int row = 0; row < pc::screen_rows; ++row)
        for (int column = 0; column < pc::screen_columns; ++column) {
          const std::uint8_t attribute = frame.attribute(column, row);
          if (!vga::shows_both_colours(frame.font, frame.character(column, row)) ||
              (attribute & 0x0F) == ((attribute >> 4) & 0x07))
            continue;
          pairs.insert(attribute & 0x7F);
          if (pair_contrast(attribute) < vga::readable_contrast) low.insert(attribute & 0x7F);
          EXPECT_GE(pair_contrast(high.attribute(column, row)), vga::readable_contrast)
              << entry.path().filename() << " cell " << column << "," << row;
        }
    }
  }
  EXPECT_GE(pictures, 36);
  EXPECT_FALSE(low.empty()) << "no picture uses a pair that reads below 4.5:1: nothing is tested";
  std::cout << pictures << " pictures use " << pairs.size() << " pairs of two colours, " << low.size()
            << " of them below 4.5:1 in the ordinary colours\n";
}

}  // namespace
