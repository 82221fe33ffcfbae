#include <gtest/gtest.h>

#include <string>

#include "picture/frames.h"
#include "picture/source.h"
#include "pc/screen_text.h"
#include "text/codepage.h"

namespace {

constexpr char hex[] = "0123456789abcdef";

std::string dump_of(const pc::Frame& frame, const std::string& status) {
  std::string attributes;
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      attributes.push_back(hex[frame.attribute(col, row) >> 4]);
      attributes.push_back(hex[frame.attribute(col, row) & 15]);
    }
    attributes += "\n";
  }
  return pc::screen_text(frame, text::Font::Czech) + "\n" + attributes + status + "\n";
}

pc::Frame sample_frame() {
  pc::Frame frame;
  for (int k = 0; k < 2000; ++k) {
    frame.video[2 * k] = static_cast<std::uint8_t>(1 + k % 255);  // every byte but 0, which shows blank
    frame.video[2 * k + 1] = static_cast<std::uint8_t>(k * 31);
  }
  return frame;
}

// A picture whose row r is made of the letter 'A' + r, yellow on the row's colour.
picture::Picture lettered(picture::Form form) {
  picture::Picture p;
  p.form = form;
  for (int row = 0; row < 25; ++row)
    for (int col = 0; col < 80; ++col) p.at(col, row) = {static_cast<std::uint8_t>('A' + row), 14, 1, false};
  return p;
}

// The preview is the game's own painting: what the console does with a control byte in
// the cells form, and the last cell it never writes.
TEST(Preview, PaintsAsTheGameDoes) {
  {
    picture::Picture p = lettered(picture::Form::cells);
    p.at(4, 24).glyph = 10;  // a line feed on row 25 scrolls the screen up
    const pc::Frame frame = picture::frame_of(p);
    EXPECT_EQ(frame.character(0, 0), 'B');
    EXPECT_EQ(frame.character(3, 23), 'Y');  // row 25 up to the line feed, one row higher
    EXPECT_EQ(frame.character(10, 23), ' ');
    EXPECT_EQ(frame.character(10, 24), 'Y');  // the rest of row 25 on the new bottom row
    EXPECT_FALSE(frame.cursor_visible());
    EXPECT_FALSE(frame.pointer_visible);
  }
  {
    picture::Picture p = lettered(picture::Form::cells);
    p.at(0, 0).glyph = 7;  // a bell: its cell stays as cleared
    p.at(79, 24) = {'x', 14, 3, false};
    const pc::Frame frame = picture::frame_of(p);
    EXPECT_EQ(frame.character(0, 0), ' ');
    EXPECT_EQ(frame.attribute(0, 0), 0x30);  // cleared in the last cell's background
    EXPECT_EQ(frame.character(79, 24), ' ');  // never painted: only its background shows
    EXPECT_EQ(frame.attribute(79, 24), 0x30);
    EXPECT_EQ(frame.character(1, 0), 'A');
    EXPECT_EQ(frame.attribute(1, 0), 0x1e);
  }
  {
    picture::Picture p = lettered(picture::Form::image);
    p.at(4, 24).glyph = 10;  // the image form is copied, control bytes and all
    const pc::Frame frame = picture::frame_of(p);
    EXPECT_EQ(frame.character(0, 0), 'A');
    EXPECT_EQ(frame.character(4, 24), 10);
    EXPECT_EQ(frame.character(79, 24), 'Y');
    EXPECT_EQ(frame.font, text::Font::Czech);
  }
}

TEST(ScreenDump, ReadsEveryCellThePointerAndTheCursor) {
  const pc::Frame sample = sample_frame();
  pc::Frame frame = picture::parse_dump(dump_of(sample, "cursor 80 25 hidden pointer 3 2 visible"));
  for (int k = 0; k < 2000; ++k) {
    // § stands for byte ADh; its lookalike 15h comes back as ADh.
    const std::uint8_t expected = sample.video[2 * k] == 0x15 ? 0xAD : sample.video[2 * k];
    ASSERT_EQ(frame.video[2 * k], expected) << k;
    ASSERT_EQ(frame.video[2 * k + 1], sample.video[2 * k + 1]) << k;
  }
  EXPECT_EQ(frame.font, text::Font::Czech);
  EXPECT_TRUE(frame.pointer_visible);
  EXPECT_EQ(frame.pointer_column, 3);
  EXPECT_EQ(frame.pointer_row, 2);
  EXPECT_FALSE(frame.cursor_visible());

  frame = picture::parse_dump(dump_of(sample, "cursor 5 7 visible pointer 0 0 hidden"));
  EXPECT_TRUE(frame.cursor_visible());
  EXPECT_EQ(frame.cursor_column, 5);
  EXPECT_EQ(frame.cursor_row, 7);
  EXPECT_FALSE(frame.pointer_visible);
}

TEST(ScreenDump, RejectsTextThatIsNoDump) {
  const std::string valid = dump_of(sample_frame(), "cursor 80 25 hidden pointer 3 2 visible");
  const std::size_t second_row = valid.find('\n') + 1;
  const std::size_t attributes = valid.find("\n\n") + 2;
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"cut short", valid.substr(0, attributes), 26},
      {"a glyph row too long", valid.substr(0, second_row) + "x" + valid.substr(second_row), 2},
      {"no empty line after the glyphs", valid.substr(0, attributes - 1) + "x\n" + valid.substr(attributes), 26},
      {"a bad hex digit", valid.substr(0, attributes) + "zz" + valid.substr(attributes + 2), 27},
      {"a bad status line", valid.substr(0, valid.rfind("cursor")) + "cursor here\n", 52},
      {"a pointer off the screen", valid.substr(0, valid.rfind("cursor")) + "cursor 1 1 hidden pointer 80 0 visible\n", 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      picture::parse_dump(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const picture::SourceError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
    }
  }
}

}  // namespace
