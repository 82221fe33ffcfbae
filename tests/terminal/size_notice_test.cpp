// The message shown while the terminal is too small for the screen.
#include <gtest/gtest.h>

#include "hosts/terminal/size_notice.h"

namespace {

using namespace hosts::terminal;

TEST(SizeNotice, TooSmallIsEitherSideShort) {
  EXPECT_FALSE(too_small(80, 25));
  EXPECT_FALSE(too_small(200, 60));
  EXPECT_TRUE(too_small(79, 25));
  EXPECT_TRUE(too_small(80, 24));
  EXPECT_TRUE(too_small(0, 0));
}

TEST(SizeNotice, CentredInTheTerminal) {
  const auto lines = size_notice(79, 24);
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // (24 - 3) / 2 rounds down to 10, the first of the three rows.
    EXPECT_EQ(lines[k].row, 10 + static_cast<int>(k));
    const int width = static_cast<int>(lines[k].text.size());
    EXPECT_EQ(lines[k].column, (79 - width) / 2);
  }
  // Seven characters, so this line starts at column (79 - 7) / 2 = 36.
  EXPECT_EQ(lines[2].text, L"(79×24)");
}

TEST(SizeNotice, CutToWhatFits) {
  // One row has room for one of the three lines, cut to 12 characters, which centring then puts at
  // column 0.
  const auto tiny = size_notice(12, 1);
  ASSERT_EQ(tiny.size(), 1u);
  EXPECT_EQ(tiny[0].row, 0);
  EXPECT_EQ(tiny[0].column, 0);
  EXPECT_EQ(tiny[0].text.size(), 12u);
  EXPECT_TRUE(size_notice(0, 10).empty());
  EXPECT_TRUE(size_notice(10, 0).empty());
}

}  // namespace
