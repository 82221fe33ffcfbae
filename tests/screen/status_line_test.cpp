/*
 * Checks where texts land on row 25, what cursor and colour they leave, and which cursor shapes
 * are set. The screen functions take no machine argument and act on that of the living
 * MachineFixture, so one must exist before they are called.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "screen/text_screen.h"

namespace {

using testing_support::MachineFixture;

// First and last column of the text on row 25 (0 when nothing was written).
std::pair<int, int> written_columns(MachineFixture& f) {
  int first = 0, last = 0;
  // Cells are recognised by their colour and not their character, so written blanks count too.
  for (int c = 1; c <= 80; ++c)
    if (f.attribute(c, 25) == 0x70) {
      if (!first) first = c;
      last = c;
    }
  return {first, last};
}

TEST(StatusLine, TextsAreCentredOnColumn40) {
  // The first column is 40 - length / 2, rounded down: 5 gives 38, 6 gives 37 and 79 gives 1.
  const std::pair<std::string, std::pair<int, int>> cases[] = {
      {std::string(48, ' '), {16, 63}},  // the status band
      {"abcde", {38, 42}},
      {"abcdef", {37, 42}},
      {std::string(79, 'x'), {1, 79}},
      {"", {0, 0}},
  };
  for (const auto& [text, columns] : cases) {
    MachineFixture f;
    screen::show_status(text);
    EXPECT_EQ(written_columns(f), columns) << text.size();
    EXPECT_EQ(f.machine().where_x(), 80);
    EXPECT_EQ(f.machine().where_y(), 25);
    EXPECT_EQ(f.machine().text_attribute(), 0x70);
  }
}

TEST(StatusLine, TheBandIs48Blanks) { EXPECT_EQ(screen::status_band, std::string(48, ' ')); }

TEST(StatusLine, ATextOf80ScrollsTheScreenFromTheParkedCursor) {
  MachineFixture f;
  f.machine().goto_xy(1, 1);
  f.machine().write("top row");
  screen::park_cursor();
  // The rule gives 40 - 80 / 2 = 0, which is no column, so the text starts at the parked cursor in
  // the last cell and scrolls.
  screen::show_status(std::string(80, 'x'));
  EXPECT_NE(f.row_text(1).substr(0, 7), "top row");
}

TEST(CursorShape, HideAndShowSetTheShapeOutright) {
  MachineFixture f;
  screen::cursor_hide();
  // Hiding twice sets the same shape again and saves nothing, so a single show is enough
  // afterwards.
  screen::cursor_hide();
  EXPECT_FALSE(f.frame().cursor_visible());
  screen::cursor_show();
  EXPECT_TRUE(f.frame().cursor_visible());
  EXPECT_EQ(f.trace(), "cursor-shape 2607\ncursor-shape 2607\ncursor-shape 0506\n");
}

}  // namespace
