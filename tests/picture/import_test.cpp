/*
 * Feeds byte strings made in memory to import_bin and import_ans and checks the cells, warnings
 * and comments that come back. with_sauce appends the trailer from which the importers take width,
 * colour mode and credits. The ANSI tables pair an escape string with one cell to inspect
 * afterwards, and a cell that must have stayed untouched or been erased is compared with blank.
 * The closing tests cover refusal through NotTextArt and the cleaning of notes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/import.h"

namespace {

using picture::Cell;

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Overwrites bytes in place without a terminator, so the rest of the field keeps its spaces. The
// text must fit inside the record.
void put_field(std::vector<std::uint8_t>& record, std::size_t offset, const std::string& text) {
  std::copy(text.begin(), text.end(), record.begin() + offset);
}

// An end-of-file byte, a comment block when there are comments, and a SAUCE record.
std::vector<std::uint8_t> with_sauce(std::vector<std::uint8_t> art, std::uint8_t data_type,
                                     std::uint8_t file_type, std::uint16_t width,
                                     const std::vector<std::string>& comments = {}, bool ice = false) {
  art.push_back(0x1A);
  if (!comments.empty()) {
    const std::string tag = "COMNT";
    art.insert(art.end(), tag.begin(), tag.end());
    for (const std::string& c : comments) {
      std::string line = c;
      // Comment lines have a fixed width of 64 bytes: shorter ones are padded and longer ones cut.
      line.resize(64, ' ');
      art.insert(art.end(), line.begin(), line.end());
    }
  }
  std::vector<std::uint8_t> record(128, ' ');
  put_field(record, 0, "SAUCE00");
  put_field(record, 7, "Skola");
  put_field(record, 42, "Jana");
  put_field(record, 62, "Trida 3.B");
  record[94] = data_type;
  record[95] = file_type;
  // The width is stored low byte first: 160 becomes A0h 00h.
  record[96] = static_cast<std::uint8_t>(width & 0xFF);
  record[97] = static_cast<std::uint8_t>(width >> 8);
  for (int i = 98; i < 104; ++i) record[i] = 0;
  // The count tells a reader how far before the record the comment block starts: 5 bytes of tag
  // plus 64 a line.
  record[104] = static_cast<std::uint8_t>(comments.size());
  record[105] = ice ? 1 : 0;
  art.insert(art.end(), record.begin(), record.end());
  return art;
}

// What a cell holds when nothing was drawn there: a space, light grey on black.
constexpr Cell blank{' ', 7, 0, false};

TEST(ImportBin, ARawScreenImageCellForCell) {
  std::vector<std::uint8_t> file;
  for (int k = 0; k < 2000; ++k) {
    file.push_back(static_cast<std::uint8_t>(k));
    // The cast wraps at 256, and since 13 is odd the attributes run through all 256 values.
    // Comparing attribute() with the same product shows that splitting a byte into two colours and
    // blink loses nothing.
    file.push_back(static_cast<std::uint8_t>(k * 13));
  }
  const auto art = picture::import_bin(file);
  EXPECT_TRUE(art.warnings.empty());
  EXPECT_EQ(art.picture.at(0, 0), (Cell{0, 0, 0, false}));
  EXPECT_EQ(art.picture.at(1, 0), (Cell{1, 13, 0, false}));
  for (int k = 0; k < 2000; ++k)
    ASSERT_EQ(art.picture.cells[k].attribute(), static_cast<std::uint8_t>(k * 13)) << k;
}

TEST(ImportBin, AWiderImageFromItsSauceIsCutToTheScreen) {
  // 160 columns (SAUCE file type 80), 2 rows: column c of row r holds c, attribute r + 1.
  std::vector<std::uint8_t> file;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 160; ++c) {
      file.push_back(static_cast<std::uint8_t>(c));
      // 90h splits into foreground 0, background 1 and blink; row 1 gets 91h, which differs in the
      // foreground.
      file.push_back(static_cast<std::uint8_t>(0x90 + r));
    }
  // For this data type the file type byte holds half the width, so 80 means 160 columns and the
  // width field stays 0.
  const auto art = picture::import_bin(with_sauce(file, 5, 80, 0, {}, true));
  EXPECT_EQ(art.picture.at(79, 0), (Cell{79, 0, 1, true}));
  // Row 1 starts at byte 320. Read as 80 columns wide, this cell would show glyph 80 of the first
  // row instead.
  EXPECT_EQ(art.picture.at(0, 1), (Cell{0, 1, 1, true}));
  EXPECT_EQ(art.picture.at(0, 2), blank);
  ASSERT_EQ(art.warnings.size(), 2u);
  EXPECT_NE(art.warnings[0].find("160 columns"), std::string::npos);
  EXPECT_NE(art.warnings[1].find("iCE"), std::string::npos);
  EXPECT_EQ(art.picture.comments, std::vector<std::string>{"Skola by Jana (Trida 3.B)"});
}

TEST(ImportAns, ColoursAndCursorMoves) {
  struct Case {
    const char* what;
    std::string ans;
    int column, row;
    Cell cell;
  };
  // ANSI counts red as 1 and blue as 4, the VGA the other way round, and bold adds 8: 1;31 gives 4
  // + 8 = 12. A background has three bits, so 103 loses its brightness and becomes 6, and inverse
  // turns 9 on 2 into 2 on 1. The wrap after column 80 waits for the next glyph; otherwise a full
  // line followed by CR LF would leave an empty row. "\x1a" stands apart from "B" because the hex
  // escape would take in the B.
  const Case cases[] = {
      {"bold brightens", "\x1b[1;31mA", 0, 0, {'A', 12, 0, false}},
      {"bold stays over a colour change", "\x1b[1m\x1b[32mA", 0, 0, {'A', 10, 0, false}},
      {"reset and blink on blue", "\x1b[1;33m\x1b[0;5;44mB", 0, 0, {'B', 7, 1, true}},
      {"ANSI's colour order is not the VGA's", "\x1b[36;41mC", 0, 0, {'C', 3, 4, false}},
      {"bright colour codes", "\x1b[94;103mD", 0, 0, {'D', 9, 6, false}},
      {"an empty SGR resets", "\x1b[1;5;31m\x1b[mE", 0, 0, {'E', 7, 0, false}},
      {"blink off", "\x1b[5m\x1b[25mF", 0, 0, {'F', 7, 0, false}},
      {"inverse", "\x1b[1;34;42m\x1b[7mG", 0, 0, {'G', 2, 1, false}},
      {"256 colours are skipped", "\x1b[38;5;200;31mH", 0, 0, {'H', 4, 0, false}},
      {"a position", "\x1b[5;10HX", 9, 4, {'X', 7, 0, false}},
      {"a position left out is the corner", "ab\x1b[HX", 0, 0, {'X', 7, 0, false}},
      {"forward", "\x1b[3CY", 3, 0, {'Y', 7, 0, false}},
      {"forward stops at the edge", "\x1b[200CY", 79, 0, {'Y', 7, 0, false}},
      {"back", "AB\x1b[2DZ", 0, 0, {'Z', 7, 0, false}},
      {"down and up", "\x1b[3Bx\x1b[2Ay", 1, 1, {'y', 7, 0, false}},
      {"save and restore", "ab\x1b[s\x1b[10;10H\x1b[uc", 2, 0, {'c', 7, 0, false}},
      {"CR LF", "a\r\nb", 0, 1, {'b', 7, 0, false}},
      {"a lone LF starts a line too", "a\nb", 0, 1, {'b', 7, 0, false}},
      {"the 81st glyph wraps", std::string(81, 'x'), 0, 1, {'x', 7, 0, false}},
      {"a full line and CR LF make one line", std::string(80, 'x') + "\r\ny", 0, 1, {'y', 7, 0, false}},
      {"control bytes are glyphs", "\x01\x09", 1, 0, {9, 7, 0, false}},
      {"end of file stops", "A\x1a" "B", 1, 0, blank},
      {"erase the screen in the colour set", "xyz\x1b[44m\x1b[2Jq", 1, 0, {' ', 7, 1, false}},
      {"erase to the end of the line", "abcd\x1b[2D\x1b[K", 2, 0, blank},
      {"private modes change nothing", "\x1b[?7hQ", 0, 0, {'Q', 7, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto art = picture::import_ans(bytes(c.ans));
    EXPECT_EQ(art.picture.at(c.column, c.row), c.cell);
    EXPECT_TRUE(art.warnings.empty());
  }
}

TEST(ImportAns, SauceGivesTheWidthAndTheNotesAndIsNoArt) {
  const auto art = picture::import_ans(with_sauce(bytes(std::string(41, 'w')), 1, 1, 40, {"Kreslila Jana.", "1995"}));
  EXPECT_EQ(art.picture.at(39, 0).glyph, 'w');
  EXPECT_EQ(art.picture.at(40, 0), blank);  // 40 columns wide: the 41st glyph wraps
  EXPECT_EQ(art.picture.at(0, 1).glyph, 'w');
  EXPECT_EQ(art.picture.at(1, 1), blank);  // nothing of the record shows
  EXPECT_EQ(art.picture.comments, (std::vector<std::string>{"Skola by Jana (Trida 3.B)", "Kreslila Jana.", "1995"}));
}

TEST(ImportAns, WarnsAboutWhatTheScreenCannotHold) {
  std::string tall;
  for (int i = 0; i < 30; ++i) tall += "line\r\n";
  tall += "end";
  const auto art = picture::import_ans(bytes(tall));
  ASSERT_EQ(art.warnings.size(), 1u);
  EXPECT_NE(art.warnings[0].find("31 rows"), std::string::npos);
  // The top 25 rows are kept. Had the screen scrolled, the last row would show the e of "end".
  EXPECT_EQ(art.picture.at(0, 24).glyph, 'l');

  const auto wide = picture::import_ans(with_sauce(bytes(std::string(100, 'w')), 1, 1, 100));
  ASSERT_EQ(wide.warnings.size(), 1u);
  EXPECT_NE(wide.warnings[0].find("100 columns"), std::string::npos);
  // Glyphs 81 to 100 are cut off and do not wrap, because the art itself is 100 columns wide.
  EXPECT_EQ(wide.picture.at(0, 1), blank);
}

std::string repeated(const std::string& s, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += s;
  return out;
}

TEST(ImportAns, TheCursorStaysBoundedWhateverTheMovesAdd) {
  struct Case {
    const char* what;
    std::string ans;
    int column, row;
    Cell cell;
  };
  // 230,000 moves of 9999 add up to 2,299,770,000 rows, more than a 32-bit signed int holds.
  const std::string far_down = repeated("\x1b[9999B", 230'000);  // past 2^31 rows in all
  const Case cases[] = {
      {"drawn after moving past any row count", "a" + far_down + "x\x1b[Hb", 0, 0, {'b', 7, 0, false}},
      {"what is below the screen is cut off", "a" + far_down + "x", 1, 0, blank},
      {"erasing below a cursor far down keeps the screen", "abc" + repeated("\x1b[9999B", 3000) + "\x1b[J", 0, 0,
       {'a', 7, 0, false}},
      {"up past the top stops there", "\x1b[5B\x1b[9999Ax", 0, 0, {'x', 7, 0, false}},
      {"back past the left edge stops there", "ab\x1b[9999Dx", 0, 0, {'x', 7, 0, false}},
      {"a position past the edge stops there", "\x1b[3;9999Hx", 79, 2, {'x', 7, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto art = picture::import_ans(bytes(c.ans));
    EXPECT_EQ(art.picture.at(c.column, c.row), c.cell);
  }
}

TEST(Import, FilesThatAreNoTextModeArtAreRefused) {
  // The explicit length keeps the zero bytes, which would otherwise end the string. The literal is
  // split because E is a hex digit and would join the escape.
  EXPECT_THROW(picture::import_ans(bytes(std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10))), picture::NotTextArt);
  // Types 1 and 5, used above for ANSI and BIN art, are absent from this list.
  for (std::uint8_t data_type : {2, 3, 4, 6, 7, 8}) {
    const auto file = with_sauce(bytes("art"), data_type, 0, 80);
    EXPECT_THROW(picture::import_ans(file), picture::NotTextArt) << int{data_type};
    EXPECT_THROW(picture::import_bin(file), picture::NotTextArt) << int{data_type};
  }
}

TEST(Import, SauceNotesAreSingleLinesOfGlyphs) {
  auto file = with_sauce(bytes("x"), 1, 1, 80, {"one\ntwo\r", "\x87" "ek"});
  // This replaces the S of "Skola". The break turns into a space and is trimmed at the start,
  // leaving "kola", while the one inside "one\ntwo" stays as a space.
  file[file.size() - 128 + 7] = '\n';  // the title starts with a line break
  const auto art = picture::import_ans(file);
  EXPECT_EQ(art.picture.comments,
            (std::vector<std::string>{"kola by Jana (Trida 3.B)", "one two", "\xC4\x8D" "ek"}));  // 87h is č
}

}  // namespace
