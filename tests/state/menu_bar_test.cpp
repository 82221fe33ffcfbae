#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "mouse/mouse.h"
#include "screen_text.h"
#include "state/menu_bar.h"

namespace {

using state::GameState;
using state_tests::Dump;
using state_tests::text_at;
using testing_support::MachineFixture;

// The text covers 79 cells, 11 + 52 + 16. The last cell of the row stays blank and outside the
// bar's colour, so comparisons with a whole row add one space and the colour checks stop at column
// 79.
const std::string bar = " Load  Save" + std::string(52, ' ') + "Inventář  Konec ";

struct Run {
  std::int16_t result;
  std::int64_t returned_at_us;
};

// The menu bar as a room calls it once the pointer reaches the bottom row: the driver
// reset, the pointer shown.
Run run_menu(MachineFixture& f, std::int16_t result_before = 7) {
  // Only a script that opens the inventory needs this picture, the background of that screen.
  state_tests::write_picture(f, "inv2.obr");
  f.machine().mouse_reset();
  f.machine().mouse_show();
  f.machine().set_cursor_shape(0x2607);
  GameState s;
  s.slots[5] = "Stravenka";
  // The default of 7 is none of the values 0, 1 and 2 that the tests expect from the bar, so a 7
  // afterwards means that nothing was written.
  Run run{result_before, 0};
  f.run([&] {
    mouse::MouseState m;
    // Pointer rows count from zero, so row 24 is screen row 25. Called any earlier, the bar would
    // draw itself and return without handling the items.
    do mouse::mouse_read(m);
    while (m.row != 24);
    state::menu_bar(run.result, s);
    run.returned_at_us = f.clock_us();
  });
  return run;
}

TEST(MenuBar, AwayFromTheBottomRowItOnlyDrawsTheBarAndWaitsForTheRelease) {
  MachineFixture f("press\nwait 300\nrelease\n");
  f.machine().mouse_reset();
  GameState s;
  std::int16_t result = 7;
  std::int64_t called_at = 0, returned_at = 0;
  f.run([&] {
    mouse::MouseState m;
    // Waits for the button to go down, so that the bar is called while it is held and has a
    // release to wait for.
    do mouse::mouse_read(m);
    while (m.buttons == 0);
    called_at = f.clock_us();
    state::menu_bar(result, s);
    returned_at = f.clock_us();
  });
  EXPECT_EQ(result, 7);
  // The clock runs in microseconds, so the script's wait of 300 ms is 300'000 here.
  EXPECT_GE(returned_at - called_at, 300'000);
  EXPECT_EQ(f.row_text(25), bar + " ");
  for (int column = 1; column <= 79; ++column) EXPECT_EQ(f.attribute(column, 25), 0x70) << column;
}

TEST(MenuBar, TheResultSaysWhatWasChosen) {
  // Merely passing over Konec sets 0, without a click. Moving to row 12 leaves the bar and ends
  // the call; the last three scripts end it through the dialog or screen they open, which gives 2.
  const std::pair<const char*, int> cases[] = {
      {"move 3 24\nmove 40 12\n", 7},                   // passing over Load
      {"move 8 24\nmove 66 24\nmove 40 12\n", 7},       // Save, then the inventory
      {"move 75 24\nmove 40 12\n", 0},                  // passing over Konec
      {"move 75 24\nclick 75 24 right\nmove 40 12\n", 0},
      {"click 3 24 right\nmove 40 12\n", 7},            // a right click on an item does nothing
      {"click 8 24 both\nmove 40 12\n", 7},
      {"click 3 24\nclick 40 17\n", 2},                 // Load, then its cancel entry
      {"click 8 24\nclick 40 17\n", 2},                 // Save, then its cancel entry
      {"click 66 24\nclick 40 15\n", 2},                // the inventory screen, left at once
  };
  for (const auto& [script, expected] : cases) {
    MachineFixture f(script);
    EXPECT_EQ(run_menu(f).result, expected) << script;
  }
}

TEST(MenuBar, TheItemUnderThePointerIsHighlighted) {
  // The pointer goes to cells at the edges of the items. Pointer column 11 is screen column 12,
  // the last of Save, and 62 is column 63, the first of the inventory. Column 79 is screen column
  // 80, which belongs to no item.
  MachineFixture f(
      "move 0 24\nscreen load\nmove 11 24\nscreen save\nmove 62 24\nscreen inventory\n"
      "move 78 24\nscreen quit\nmove 79 24\nscreen none\nmove 40 12\n");
  run_menu(f);
  const std::pair<const char*, std::pair<int, int>> cases[] = {
      {"load", {1, 6}}, {"save", {7, 12}}, {"inventory", {63, 72}}, {"quit", {73, 79}}, {"none", {0, 0}},
  };
  for (const auto& [file, columns] : cases) {
    const Dump dump(f.read_file(file));
    EXPECT_EQ(dump.row(25), bar + " ") << file;
    for (int column = 1; column <= 79; ++column) {
      const bool lit = column >= columns.first && column <= columns.second;
      EXPECT_EQ(dump.attribute(column, 25), lit ? 0x1E : 0x70) << file << ", column " << column;
    }
  }
}

TEST(MenuBar, YesWithAnyButtonQuitsAndLeavesTheQuestionShown) {
  for (const char* button : {"left", "right", "both"}) {
    MachineFixture f(std::string("click 75 24\nmove 0 24\nclick 10 10 ") + button + "\nmove 12 10\n");
    EXPECT_EQ(run_menu(f).result, 1) << button;
    EXPECT_EQ(text_at(f, 19, 25, 36), "Chcete opravdu skončit ? <Ano>  <Ne>"_k) << button;
    EXPECT_EQ(f.attribute(43, 25), 0x1E) << button;  // " <Ano> " highlighted
    EXPECT_EQ(f.attribute(50, 25), 0x70) << button;
    EXPECT_FALSE(f.frame().pointer_visible) << button;
    // The answer is read where the question held the pointer, and it stays there...
    EXPECT_EQ(f.frame().pointer_column, 55) << button;
    EXPECT_EQ(f.frame().pointer_row, 24) << button;
    // ... but the range is the whole screen again, so a bar drawn before the game ends can
    // be left.
    f.run([] {
      mouse::MouseState m;
      while (m.column != 12) mouse::mouse_read(m);
    });
    EXPECT_EQ(f.frame().pointer_row, 10) << button;
  }
}

TEST(MenuBar, TheQuestionTogglesAndNoRestoresTheBarAndThePointer) {
  MachineFixture f(
      "click 75 24\nmove 0 24\nscreen yes\nmove 79 24\nscreen no\nmove 0 24\nmove 79 24\nclick 79 24\n"
      "move 20 24\nscreen after\nclick 3 24\nclick 40 17\n");
  EXPECT_EQ(run_menu(f).result, 2);  // after No the bar works as before

  const Dump yes(f.read_file("yes")), no(f.read_file("no")), after(f.read_file("after"));
  for (int column = 43; column <= 55; ++column) {
    const bool yes_cell = column <= 49;  // " <Ano> " 43-49, " <Ne> " 50-55
    EXPECT_EQ(yes.attribute(column, 25), yes_cell ? 0x1E : 0x70) << column;
    EXPECT_EQ(no.attribute(column, 25), yes_cell ? 0x70 : 0x1E) << column;
  }
  // Asked for column 0 the pointer stops at 55, and asked for 79 it stops at 56. The question thus
  // keeps it on two cells, one for each answer, while it stays hidden.
  EXPECT_EQ(yes.last_line(), "cursor 80 25 hidden pointer 55 24 hidden");
  EXPECT_EQ(no.last_line(), "cursor 80 25 hidden pointer 56 24 hidden");
  EXPECT_EQ(after.row(25), bar + " ");
  for (int column = 1; column <= 79; ++column) EXPECT_EQ(after.attribute(column, 25), 0x70) << column;
  EXPECT_EQ(after.last_line(), "cursor 80 25 hidden pointer 20 24 visible");
}

TEST(MenuBar, NoSetsTheResultToZero) {
  MachineFixture f("click 75 24\nclick 79 24\nmove 40 12\n");
  // The result starts at 2, so the 0 can only have been written during this call.
  EXPECT_EQ(run_menu(f, 2).result, 0);
}

}  // namespace
