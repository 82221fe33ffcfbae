/*
 * Drives the machine's text screen, keyboard, sound, video mode and program calls through a
 * fixture and compares rows, colours, cursor, trace and virtual clock with what is expected.
 * Output is called directly; reading keys and letting time pass happen inside run, which follows
 * the script given to the fixture. Columns and rows count from 1, while offsets into row_text
 * count from 0, so column 10 is offset 9.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"

namespace {

using testing_support::MachineFixture;

struct ColorCase {
  int foreground, background;
  int attribute;
};

TEST(Console, ColoursFollowTheCrtRules) {
  // The foreground gives the low four bits, the background modulo 8 is added times 16, and a
  // foreground above 15 adds 0x80: 31 on 26 is 0x0F + 0x20 + 0x80 = 0xAF.
  const ColorCase cases[] = {
      {7, 0, 0x07},     // light grey on black
      {15, 4, 0x4F},    // white on red
      {26, 0, 0x8A},    // above 15: colour and 15, with blink
      {0, 7, 0x70},     //
      {14, 9, 0x1E},    // a background keeps three bits: 9 is blue
      {31, 26, 0xAF},   // both rules at once
  };
  for (const ColorCase& c : cases) {
    MachineFixture f;
    f.machine().text_color(c.foreground);
    f.machine().text_background(c.background);
    EXPECT_EQ(f.machine().text_attribute(), c.attribute) << c.foreground << " on " << c.background;
  }
}

TEST(Console, ControlBytesMoveTheCursorAndNeverShow) {
  MachineFixture f;
  pc::Machine& m = f.machine();
  m.goto_xy(10, 5);
  m.write("ab\bc");  // back over b, c replaces it
  EXPECT_EQ(f.row_text(5).substr(9, 3), "ac ");
  m.write("\rX");  // to column 1
  EXPECT_EQ(f.row_text(5).substr(0, 1), "X");
  m.write("\nY");  // down one row, column kept
  EXPECT_EQ(m.where_y(), 6);
  EXPECT_EQ(f.row_text(6).substr(1, 1), "Y");
  m.write("\a");  // beeps, writes nothing
  EXPECT_NE(f.trace().find("beep"), std::string::npos);
  // X took column 1 and Y column 2, so the cursor stands on 3 and the beep has not moved it.
  EXPECT_EQ(m.where_x(), 3);
}

TEST(Console, PositionsOutsideTheScreenAreIgnored) {
  MachineFixture f;
  pc::Machine& m = f.machine();
  m.goto_xy(20, 10);
  // Outside 1 to 80 or 1 to 25. The cursor must stay at 20 and 10: a bad coordinate is not
  // clamped, and a good one beside it is not taken either.
  for (auto [c, r] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-3, -3}}) {
    m.goto_xy(c, r);
    EXPECT_EQ(m.where_x(), 20);
    EXPECT_EQ(m.where_y(), 10);
  }
}

TEST(Console, WritingPastColumn80Wraps) {
  MachineFixture f;
  f.machine().goto_xy(79, 3);
  f.machine().write("xyz");
  EXPECT_EQ(f.row_text(3).substr(78), "xy");
  EXPECT_EQ(f.row_text(4).substr(0, 1), "z");
}

TEST(Console, AByteAtColumn80OfRow25ScrollsTheWholeScreen) {
  MachineFixture f;
  pc::Machine& m = f.machine();
  m.goto_xy(1, 1);
  m.write("top");
  m.goto_xy(1, 2);
  m.write("second");
  m.text_background(4);
  m.goto_xy(80, 25);
  // Written on row 25, then carried up to row 24 by the scroll it causes, while "top" is pushed
  // off the screen. The 0x47 below is the background 4 set above with the foreground 7 the machine
  // starts with.
  m.write("!");
  EXPECT_EQ(f.row_text(1).substr(0, 6), "second");
  EXPECT_EQ(f.row_text(24).substr(79), "!");
  EXPECT_EQ(f.row_text(25), std::string(80, ' '));
  EXPECT_EQ(f.attribute(1, 25), 0x47);  // the new row takes the current colours
  EXPECT_EQ(m.where_x(), 1);
  EXPECT_EQ(m.where_y(), 25);
}

TEST(Console, LineFeedOnRow25Scrolls) {
  MachineFixture f;
  f.machine().goto_xy(1, 1);
  f.machine().write("gone");
  f.machine().goto_xy(5, 25);
  f.machine().write("\n");
  EXPECT_EQ(f.row_text(1).substr(0, 4), "    ");
  EXPECT_EQ(f.machine().where_x(), 5);
}

TEST(Console, ClearScreenUsesTheCurrentColours) {
  MachineFixture f;
  f.machine().text_color(0);
  f.machine().text_background(2);
  f.machine().clear_screen();
  EXPECT_EQ(f.attribute(1, 1), 0x20);
  EXPECT_EQ(f.attribute(80, 25), 0x20);
  EXPECT_EQ(f.machine().where_x(), 1);
}

TEST(Console, ExtendedKeysReadAsZeroThenTheScanCodeOfTheSamePress) {
  MachineFixture f("key UP\nkey a\n");
  std::vector<int> keys;
  bool scan_code_waiting = false;
  f.run([&] {
    keys.push_back(f.machine().read_key());
    scan_code_waiting = f.machine().key_pressed();  // it came with the 0, not a step later
    for (int k = 0; k < 2; ++k) keys.push_back(f.machine().read_key());
  });
  EXPECT_EQ(keys, (std::vector<int>{0, 72, 'a'}));
  EXPECT_TRUE(scan_code_waiting);
}

TEST(Console, KeyPressedSeesATypedKeyWithoutConsumingIt) {
  MachineFixture f("key x\n");
  bool seen = false;
  f.run([&] {
    while (!f.machine().key_pressed()) {}
    // The loop ended on a key; a second yes shows that asking did not take it.
    seen = f.machine().key_pressed();
  });
  EXPECT_TRUE(seen);
}

struct LineCase {
  const char* name;
  const char* script;
  std::string line;  // the bytes kept
  std::string echo;  // what stands on the screen from the start column on
};

TEST(Console, LineInputEditsAndEchoes) {
  // The blanks in echo are part of the check: "nic", Esc and "ok" must leave "ok  ", with the c
  // wiped out. "\x80" stands apart from "aj" because the escape would take in the a as another hex
  // digit.
  const LineCase cases[] = {
      {"plain", "type \"Pepa\"\nkey ENTER\n", "Pepa", "Pepa "},
      {"backspace", "type \"Pepx\"\nkey BACKSPACE\ntype \"a\"\nkey ENTER\n", "Pepa", "Pepa "},
      {"backspace on empty", "key BACKSPACE\ntype \"a\"\nkey ENTER\n", "a", "a "},
      {"esc clears", "type \"nic\"\nkey ESC\ntype \"ok\"\nkey ENTER\n", "ok", "ok  "},
      {"controls and extended keys dropped", "key TAB\nkey LEFT\ntype \"a\"\nkey ENTER\n", "a", "a "},
      {"czech letters kept as bytes", "type \"Čaj\"\nkey ENTER\n", "\x80" "aj", "Čaj "},
      {"empty", "key ENTER\n", "", " "},
  };
  for (const LineCase& c : cases) {
    MachineFixture f(c.script);
    text::PString line;
    f.machine().goto_xy(32, 11);
    f.run([&] { line = f.machine().read_line(); });
    EXPECT_EQ(std::string(line.view()), c.line) << c.name;
    EXPECT_EQ(f.row_text(11).substr(31, c.echo.size()), c.echo) << c.name;
    EXPECT_EQ(f.machine().where_y(), 12) << c.name;  // Enter ends the line
  }
}

TEST(Console, LineInputStopsAt126AndRefusesItsRefusedByte) {
  // 130 typed, 126 kept; the four beyond the limit are dropped and Enter still ends the line.
  MachineFixture f("type \"" + std::string(130, 'x') + "\"\nkey ENTER\n");
  text::PString line;
  f.run([&] { line = f.machine().read_line(); });
  EXPECT_EQ(line.size(), 126u);

  MachineFixture g("key \xC2\xA0\ntype \"a\"\nkey ENTER\n");  // U+00A0 is byte 255
  g.run([&] { line = g.machine().read_line(255); });
  EXPECT_EQ(std::string(line.view()), "a");
}

TEST(Console, DelaysAndTonesAreTracedAndTakeVirtualTime) {
  MachineFixture f;
  f.run([&] {
    f.machine().sound(200);
    f.machine().delay(200);
    f.machine().nosound();
  });
  EXPECT_EQ(f.trace(), "sound 200\ndelay 200\nnosound\n");
  // The delay of 200 milliseconds makes up the whole 200,000 microseconds; the tone calls take no
  // time.
  EXPECT_EQ(f.clock_us(), 200'000);
}

TEST(VideoBios, TextModeClearsAndRestoresTheBuiltInFont) {
  MachineFixture f;
  // Gives the mode change something to undo: the Czech font here, then an x on the screen and a
  // cursor hidden by bit 0x20 of the shape's high byte.
  f.machine().run_program("CSVGA.COM", " /f:7");
  EXPECT_EQ(f.frame().font, text::Font::Czech);
  f.machine().goto_xy(3, 3);
  f.machine().write("x");
  f.machine().set_cursor_shape(0x2607);
  EXPECT_FALSE(f.frame().cursor_visible());
  f.machine().set_text_mode();
  EXPECT_EQ(f.frame().font, text::Font::Builtin);
  EXPECT_EQ(f.row_text(3), std::string(80, ' '));
  EXPECT_TRUE(f.frame().cursor_visible());
  EXPECT_EQ(f.trace(), "exec CSVGA.COM \" /f:7\"\ncursor-shape 2607\nvideo-mode 3\n");
}

TEST(Programs, OnlyTheTwoBuiltInProgramsDoAnything) {
  for (auto device : {pc::PointingDevice::needs_driver, pc::PointingDevice::none}) {
    MachineFixture f("", device);
    f.machine().run_program("format.com", " c:");
    f.machine().run_program("sh", "-c true");
    EXPECT_FALSE(f.machine().mouse().answering());
    EXPECT_EQ(f.frame().font, text::Font::Builtin);
    // Makes the mouse answer when the device waits for a driver; with no device it changes
    // nothing.
    f.machine().run_program("MOUSE.EXE", "");
    EXPECT_EQ(f.machine().mouse().answering(), device == pc::PointingDevice::needs_driver);
  }
}

}  // namespace
