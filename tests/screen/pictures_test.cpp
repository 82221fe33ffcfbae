#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "screen/pictures.h"

namespace {

using testing_support::MachineFixture;

std::string image(char c, std::uint8_t attribute) {
  std::string bytes;
  for (int k = 0; k < 2000; ++k) {
    bytes += c;
    bytes += static_cast<char>(attribute);
  }
  return bytes;
}

std::string cells(int count, char c, std::uint8_t foreground, std::uint8_t background) {
  std::string bytes;
  for (int k = 0; k < count; ++k) {
    bytes += c;
    bytes += static_cast<char>(foreground);
    bytes += static_cast<char>(background);
  }
  return bytes;
}

TEST(Pictures, The4000ByteFormIsCopiedIntoVideoMemoryAsItIs) {
  MachineFixture f;
  std::string bytes = image('\x1B', 0x9E);  // ESC shows as a glyph, blink bit kept
  bytes[3998] = 'Z';                        // cell (80, 25) too
  f.write_file("a.obr", bytes);
  f.machine().text_color(3);
  f.machine().goto_xy(7, 7);
  f.run([] { screen::show_picture("a.obr"); });
  EXPECT_EQ(f.frame().character(0, 0), 0x1B);
  EXPECT_EQ(f.attribute(1, 1), 0x9E);
  EXPECT_EQ(f.frame().character(79, 24), 'Z');
  EXPECT_EQ(f.machine().text_attribute(), 0x03);  // colours untouched
  EXPECT_EQ(f.machine().where_x(), 7);
  EXPECT_TRUE(f.frame().cursor_visible());
}

TEST(Pictures, AnyOtherSizeIsReadAsCellTriples) {
  struct Case {
    int size;
    int character, attribute;  // of cell 1334, the first that a 3999-byte file lacks
  } cases[] = {
      {3999, 26, 0xAA},  // all three bytes missing: 26s
      {4001, 'k', 0x20},  // only the background missing: 26 and 7 = green
      {6000, 'k', 0x00},
      {7000, 'k', 0x00},  // bytes after 6000 are ignored
  };
  for (const Case& c : cases) {
    MachineFixture f;
    f.write_file("b.obr", cells(2400, 'k', 0, 0).substr(0, c.size));
    f.run([] { screen::show_picture("b.obr"); });
    EXPECT_EQ(f.frame().character(0, 0), 'k') << c.size;
    EXPECT_EQ(f.frame().character(1333 % 80, 1333 / 80), c.character) << c.size;
    EXPECT_EQ(f.frame().attribute(1333 % 80, 1333 / 80), c.attribute) << c.size;
  }
}

TEST(Pictures, AShortCellFileEndsInBlinkingGreen26s) {
  MachineFixture f;
  f.write_file("short.obr", cells(10, 'a', 14, 1));
  f.run([] { screen::show_picture("short.obr"); });
  EXPECT_EQ(f.frame().character(9, 0), 'a');
  EXPECT_EQ(f.frame().character(10, 0), 26);
  EXPECT_EQ(f.attribute(11, 1), 0xAA);  // light green, blinking, on green
  EXPECT_EQ(f.frame().character(79, 24), ' ');  // cell (80, 25) is never written ...
  EXPECT_EQ(f.attribute(80, 25), 0x20);         // ... and keeps its own background, 26 and 7 = 2
}

TEST(Pictures, TheCellFormPaintsThroughTheConsole) {
  MachineFixture f;
  std::string bytes = cells(2000, '#', 31, 12);  // 31: colour 15 blinking; 12: background 4
  bytes[3 * 5] = '\a';                            // controls do not show
  bytes[3 * 6] = '\n';                            // and one of them moves down a row
  bytes[3 * 1999 + 2] = 1;                        // cell (80, 25): its background only
  f.write_file("c.obr", bytes);
  f.run([] { screen::show_picture("c.obr"); });
  EXPECT_EQ(f.attribute(1, 1), 0xCF);
  EXPECT_EQ(f.frame().character(5, 0), ' ');
  EXPECT_EQ(f.attribute(6, 1), 0x10);  // the blank of the clear, in the last cell's background
  EXPECT_EQ(f.frame().character(6, 0), ' ');
  EXPECT_EQ(f.row_text(1).substr(0, 5), "#####");
  EXPECT_EQ(f.frame().character(79, 24), ' ');
  EXPECT_EQ(f.attribute(80, 25), 0x10);
  EXPECT_EQ(f.machine().text_attribute(), 0x0F);  // white on black left behind
  EXPECT_FALSE(f.frame().cursor_visible());
  EXPECT_NE(f.trace().find("beep"), std::string::npos);
}

TEST(Pictures, PointerIsShownAgainOnlyAfterTheCellForm) {
  for (const auto& [name, bytes, visible] :
       {std::tuple{"i.obr", image('x', 7), false}, std::tuple{"c.obr", cells(2000, 'x', 7, 0), true}}) {
    MachineFixture f;
    f.write_file(name, bytes);
    f.machine().mouse_reset();
    f.machine().mouse_show();
    f.run([name = name] { screen::show_picture(name); });
    EXPECT_EQ(f.frame().pointer_visible, visible) << name;
  }
}

TEST(Pictures, AMissingFileIsReportedAndPlayGoesOn) {
  MachineFixture f("key x\n");
  f.write_file("jiny.obr", image('x', 7));
  f.run([] { screen::show_picture("budova4.obr"); });
  EXPECT_NE(f.row_text(11).find("  Soubor budova4.obr nenalezen."), std::string::npos);
  EXPECT_NE(f.row_text(10).find(" ERROR "), std::string::npos);
  EXPECT_EQ(f.trace(), "sound 200\ndelay 200\nnosound\n");
  EXPECT_FALSE(f.machine().key_pressed());  // the key was read
  EXPECT_EQ(f.machine().text_attribute(), 0x47);
}

TEST(Pictures, AFileThatCannotBeReadIsReportedLikeAMissingOne) {
  MachineFixture f("key x\n");
  // Found as an ordinary file, but every read fails.
  std::filesystem::create_symlink("/proc/self/mem", f.dir() / "d.obr");
  std::optional<pc::Ending> ended = pc::Ending::quit;
  ended = f.run([] { screen::show_picture("d.obr"); });
  EXPECT_FALSE(ended);
  EXPECT_NE(f.row_text(11).find("  Soubor d.obr nenalezen."), std::string::npos);
}

}  // namespace
