/*
 * Checks the colours, borders and centring of windows, then the speech lines built on them: what
 * dismisses them, what happens to the pointer, and the refusal lines. Speech waits for a click, so
 * those tests script one for each line shown and look at the rows after the run, or at a screen
 * dump taken during the wait.
 */
#include <gtest/gtest.h>

#include <set>

#include "machine_fixture.h"
#include "mouse/mouse.h"
#include "screen/windows.h"

namespace {

using testing_support::MachineFixture;

// Where a text stands on a row: first column (1-based) of `needle` in the UTF-8 row text.
int column_of(const std::string& row, const std::string& needle) {
  const auto at = row.find(needle);
  // Columns start at 1, so 0 is free to mean that the text is not there.
  if (at == std::string::npos) return 0;
  int column = 1;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and take no column of their own: a
  // border sign of three bytes moves the count by one.
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
  return column;
}

TEST(Windows, StylesSetFrameTitleAndBodyColours) {
  struct Case {
    const char* style;
    int frame, title, body;
  } cases[] = {
      {"normalni", 0x7F, 0x7F, 0x70},
      {"chybova", 0x4F, 0x47, 0x47},
      {"rozhovor_ty", 0x2F, 0x2F, 0x20},
      {"rozhovor_on", 0x5F, 0x5F, 0x50},
      {"jina", 0x1F, 0x1F, 0x1F},  // an unknown style keeps the background (blue here)
  };
  for (const Case& c : cases) {
    MachineFixture f;
    // Blue is set beforehand so that the unknown style has a background to keep; the named ones
    // replace it.
    f.machine().text_background(1);
    screen::open_window(20, 10, 57, 12, " T ", c.style);
    EXPECT_EQ(f.attribute(20, 10), c.frame) << c.style;
    EXPECT_EQ(f.attribute(38, 10), c.title) << c.style;  // 20 + 37/2 - 1 = 37: " T " at 37..39
    EXPECT_EQ(f.machine().text_attribute(), c.body) << c.style;
    // The cursor is left in the first cell inside the frame.
    EXPECT_EQ(f.machine().where_x(), 21);
    EXPECT_EQ(f.machine().where_y(), 11);
  }
}

TEST(Windows, TheFrameIsClosedWithDoubleLines) {
  MachineFixture f;
  // Each é must count as one column: 12 characters start the title at 34, where 14 bytes would
  // start it at 33.
  screen::open_window(30, 10, 50, 12, " Nové Jméno "_k, "normalni");
  // The 29 blanks before the corner are one byte each, while the corner itself takes three.
  EXPECT_EQ(f.row_text(10).substr(29, 3), "╔");
  EXPECT_EQ(column_of(f.row_text(10), " Nové Jméno "), 34);  // 30 + 10 - 6
  EXPECT_EQ(column_of(f.row_text(10), "╗"), 50);
  EXPECT_EQ(column_of(f.row_text(11), "║"), 30);
  EXPECT_EQ(column_of(f.row_text(12), "╚═"), 30);
  EXPECT_EQ(column_of(f.row_text(12), "╝"), 50);
}

TEST(Speech, LinesAreCentredInTheSpeechWindow) {
  // The first column is 38 less half the length, rounded up: 61 and 62 both take off 31 and start
  // at 7, while 60 takes off 30 and starts at 8.
  const std::pair<int, int> cases[] = {{62, 7}, {61, 7}, {60, 8}, {1, 37}, {63, 6}, {64, 6}};
  for (const auto& [length, first_column] : cases) {
    MachineFixture f("click 10 10\n");
    const std::string line(length, 'x');
    f.run([&] { screen::speak("rozhovor_ty", " Pokec: ", line); });
    EXPECT_EQ(column_of(f.row_text(2), "x"), first_column) << length;
    EXPECT_EQ(column_of(f.row_text(1), " Pokec: "), 33);
  }
}

TEST(Speech, LabelsAreCentredInTheTopBorder) {
  MachineFixture f("click 10 10\n");
  f.run([&] { screen::speak("rozhovor_on", " You are talking: ", "hi"); });
  // Labels start at 37 - length / 2: these 18 characters at 28, the 8 of " Pokec: " at 33.
  EXPECT_EQ(column_of(f.row_text(1), " You are talking: "), 28);
}

TEST(Speech, AHeldButtonAndKeysDoNotDismissIt) {
  // The press already held, a key: the line stays until a new press and release.
  MachineFixture f("press\nkey x\nrelease\nscreen still.screen\nclick 3 3\n");
  bool returned = false;
  f.run([&] {
    mouse::MouseState m;
    // Waits until the press is seen, so that the speech starts with the button already down.
    do mouse::mouse_read(m);
    while (m.buttons == 0);
    screen::speak("rozhovor_ty", " Pokec: ", "ahoj");
    returned = true;
  });
  EXPECT_TRUE(returned);
  // The dump comes after the first release and before the second click, so the line was still up
  // then.
  EXPECT_NE(f.read_file("still.screen").find("ahoj"), std::string::npos);
  EXPECT_TRUE(f.machine().key_pressed());  // the key was never read
}

TEST(Speech, HiddenSpeechHidesThePointerOnlyWhileShown) {
  MachineFixture f("screen during.screen\nclick 3 3\n");
  f.machine().mouse_reset();
  f.machine().mouse_show();
  f.run([&] { screen::speak_hidden("rozhovor_ty", " Pokec: ", "ahoj"); });
  // The dump is taken while the speech waits; 40 12 is the cell the pointer starts in.
  EXPECT_NE(f.read_file("during.screen").find("pointer 40 12 hidden"), std::string::npos);
  EXPECT_TRUE(f.frame().pointer_visible);
}

TEST(Refusal, ClearsTheFlagAndOverManyCallsShowsEveryLine) {
  std::string script;
  // One click for each call, as every refusal waits to be dismissed.
  for (int k = 0; k < 60; ++k) script += "click 3 3\n";
  MachineFixture f(script);
  std::set<std::string> seen;
  f.run([&] {
    for (int k = 0; k < 60; ++k) {
      // Set anew in each round, so that every call has to clear it.
      std::uint8_t flag = 1;
      screen::refusal_line(flag);
      EXPECT_EQ(flag, 0);
      seen.insert(f.row_text(2));
    }
  });
  // The set keeps each different row once, so repeats do not count and exactly six lines exist.
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
