/*
 * Plays scripted mouse and key input and checks when the waits return, what they report and what
 * they leave in the key buffer and on the screen. Times come from the fixture's clock in
 * microseconds.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "mouse/mouse.h"
#include "screen/text_screen.h"
#include "screen/windows.h"

namespace {

using testing_support::MachineFixture;

// Only the right button alone and ESC give 1. The result starts at 7, so a wait that never set it
// would be noticed.
TEST(WaitClick, ResultsByWhatEndedIt) {
  const std::pair<const char*, int> cases[] = {
      {"click 3 3\n", 0},        {"click 3 3 right\n", 1}, {"click 3 3 both\n", 0},
      {"click 3 3 middle\n", 0}, {"key ESC\n", 1},         {"key a\n", 0},
      {"key F1\n", 0},
  };
  for (const auto& [script, expected] : cases) {
    MachineFixture f(script);
    f.machine().mouse_reset();
    std::int16_t result = 7;
    f.run([&] { mouse::wait_click(result); });
    EXPECT_EQ(result, expected) << script;
    EXPECT_FALSE(f.machine().key_pressed()) << script;  // the buffer is emptied, extended keys whole
    EXPECT_EQ(f.machine().where_x(), 80);
  }
}

TEST(WaitClick, ReturnsOnlyAfterTheRelease) {
  MachineFixture f("press\nwait 500\nrelease\n");
  std::int64_t returned_at = 0;
  f.run([&] {
    std::int16_t result = 0;
    mouse::wait_click(result);
    returned_at = f.clock_us();
  });
  // A return at the press would come before the scripted wait of 500 and fall short of this.
  EXPECT_GE(returned_at, 550'000);
}

TEST(WaitClickClear, NeedsAFullClickAndIgnoresKeys) {
  MachineFixture f("press\nrelease\nkey a\nclick 3 3\n");
  f.machine().goto_xy(1, 25);
  f.machine().write(std::string(79, 'm'));
  std::int64_t returned_at = 0;
  f.run([&] {
    mouse::MouseState m;
    do mouse::mouse_read(m);
    while (m.buttons == 0);  // the first press is already held when the wait starts
    screen::wait_click_clear();
    returned_at = f.clock_us();
  });
  EXPECT_GE(returned_at, 300'000);  // the second click's release
  EXPECT_TRUE(f.machine().key_pressed());
  // The 48 blanks cover columns 16 to 63, leaving 15 letters before and 16 after; column 80 was
  // never written.
  EXPECT_EQ(f.row_text(25), std::string(15, 'm') + std::string(48, ' ') + std::string(16, 'm') + " ");
}

TEST(MouseRead, ConvertsVirtualPixelsToCells) {
  // Cells count from 0, so this is the bottom right corner of the 80 by 25 screen.
  MachineFixture f("move 79 24\n");  // from the starting cell, 40 12
  f.machine().mouse_reset();
  mouse::MouseState m;
  f.run([&] {
    do mouse::mouse_read(m);
    while (m.column != 79);
  });
  EXPECT_EQ(m.column, 79);
  EXPECT_EQ(m.row, 24);
}

}  // namespace
