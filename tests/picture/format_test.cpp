/*
 * Tests the two byte forms of an 80 by 25 picture, its text source and the check that a picture
 * suits a form. Bytes are decoded to a Picture, written as source, parsed and encoded again, and
 * must come back unchanged. Other tests edit the source text to see what the parser accepts and
 * which line it blames, feed the decoder odd sizes and colour bytes, or give check_form cells that
 * the cells form cannot show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "picture/picture.h"
#include "picture/source.h"

namespace {

using picture::Cell;
using picture::Form;
using picture::Picture;

// Every byte value, every colour and both blink states, spread over the screen.
Picture every_value() {
  Picture p;
  p.name = "every.obr";
  p.comments = {"Every byte and colour.", "A second comment."};
  p.descriptions = {"Každý bajt a barva.", "Druhý řádek popisu."};
  // Cell 5, for example, gets glyph 5, foreground 35 % 16 = 3, background 1 and blink. As 7 and 16
  // share no factor, sixteen cells in a row go through every foreground.
  for (int k = 0; k < picture::cell_count; ++k)
    p.cells[k] = {static_cast<std::uint8_t>(k % 256), static_cast<std::uint8_t>(k * 7 % 16),
                  static_cast<std::uint8_t>(k / 3 % 8), k % 5 == 0};
  return p;
}

// Text after the last line feed is dropped, so the input must end in one, as joined() makes it.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const auto& l : lines) text += l + end;
  return text;
}

TEST(PictureSource, BothFormsComeBackByteForByte) {
  for (Form form : {Form::image, Form::cells}) {
    SCOPED_TRACE(std::string(picture::form_name(form)));
    const auto bytes = picture::encode(every_value(), form);
    ASSERT_EQ(bytes.size(), form == Form::image ? 4000u : 6000u);
    Picture decoded = picture::decode(bytes);
    EXPECT_EQ(decoded.form, form);
    // The bytes hold only cells, so the name is put back before the source is written.
    decoded.name = "every.obr";
    const Picture back = picture::parse_source(picture::write_source(decoded));
    EXPECT_EQ(back.form, form);
    EXPECT_EQ(picture::encode(back, back.form), bytes);
  }
}

TEST(PictureSource, KeepsTheHeaderAndTellsLookalikeBytesApart) {
  Picture p = every_value();
  // 00h, 20h and FFh all look blank, and 15h and ADh both look like a section sign. The source
  // gives each its own character, or one would come back as another.
  const std::uint8_t lookalikes[] = {0x00, 0x15, 0xAD, 0x20, 0xFF, 0xDB};
  for (int i = 0; i < 6; ++i) p.cells[i].glyph = lookalikes[i];
  const std::string text = picture::write_source(p);
  const auto lines = lines_of(text);
  EXPECT_EQ(lines[0], "vrbol picture");
  EXPECT_EQ(lines[1], "name: every.obr");
  EXPECT_EQ(lines[4], "comment: A second comment.");
  EXPECT_EQ(lines[6], "description: Druhý řádek popisu.");
  EXPECT_TRUE(lines[8].starts_with("\u2400\u2415\u00a7 \u00a0\u2588")) << lines[8];

  const Picture back = picture::parse_source(text);
  EXPECT_EQ(back.name, "every.obr");
  EXPECT_EQ(back.comments, p.comments);
  EXPECT_EQ(back.descriptions, p.descriptions);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(back.cells[i].glyph, lookalikes[i]) << i;
}

TEST(PictureSource, ReadsWhatEditorsAndArtistsMayWrite) {
  Picture p;
  p.name = "x.obr";
  p.at(3, 2) = {0x87, 0xB, 5, true};  // č
  auto lines = lines_of(picture::write_source(p));
  // Row 0 is the line after the title, so foreground + 3 is row 2, and its character 3 belongs to
  // the cell set above. That edit must come before the inserts, which can invalidate the iterator.
  const auto foreground = std::find(lines.begin(), lines.end(), "foreground:");
  (foreground + 3)->replace(3, 1, "b");  // a lowercase hex digit
  lines.insert(foreground, "");          // a blank line between sections
  lines.insert(lines.begin() + 3, "# a note for the artist");
  lines.insert(lines.begin() + 3, "");
  const Picture back = picture::parse_source("\xEF\xBB\xBF" + joined(lines, "\r\n") + "\r\n");
  EXPECT_EQ(back.at(3, 2), p.at(3, 2));
  EXPECT_EQ(back.cells, p.cells);
}

TEST(PictureSource, ReportsTheLineOfEveryFault) {
  // A blank source: line 4 is glyphs:, 30 foreground:, 56 background:, 82 blink:, 107 the last.
  Picture blank;
  blank.name = "x.obr";
  const auto valid = lines_of(picture::write_source(blank));
  // Three header lines, then four sections of a title and 25 rows: 3 + 4 * 26 = 107.
  ASSERT_EQ(valid.size(), 107u);
  struct Case {
    const char* what;
    int line;                                // 1-based line to change
    std::optional<std::string> replacement;  // its new text; none deletes it
    int fault_line;
    const char* message;
  };
  const Case cases[] = {
      {"another signature", 1, "vrbol image", 1, "vrbol picture"},
      {"an unknown form", 3, "form: text", 3, "image or cells"},
      {"no form", 3, std::nullopt, 3, "no form:"},
      {"an unknown key", 2, "colour: red", 2, "expected name:"},
      {"a second name", 3, "name: y.obr", 3, "second name"},
      {"an empty description", 2, "description:  ", 2, "description line is empty"},
      {"an empty glyph row", 7, "", 7, "this one has 0"},
      {"a glyph outside the code page", 7, std::string(79, ' ') + "\u20ac", 7, "glyph 80 (U+20AC)"},
      {"a missing glyph row", 29, std::nullopt, 29, "has 11"},
      {"a short foreground row", 31, std::string(79, '7'), 31, "80 characters"},
      {"a foreground digit beyond F", 31, std::string(79, '7') + "G", 31, "column 80: 'G'"},
      {"a background of 8", 57, "8" + std::string(79, '0'), 57, "column 1: '8'"},
      {"an unknown blink mark", 83, "x" + std::string(79, '.'), 83, "column 1: 'x'"},
      {"a missing blink row", 107, std::nullopt, 106, "blink: has 24 rows"},
      {"text after the last section", 108, "more", 108, "after the blink"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = valid;
    if (!c.replacement)
      lines.erase(lines.begin() + c.line - 1);
    else if (c.line > static_cast<int>(lines.size()))
      lines.push_back(*c.replacement);
    else
      lines[c.line - 1] = *c.replacement;
    try {
      picture::parse_source(joined(lines));
      ADD_FAILURE() << "accepted";
    } catch (const picture::SourceError& e) {
      EXPECT_EQ(e.line(), c.fault_line);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(PictureFile, TheSizeAloneDecidesTheForm) {
  for (std::size_t size : {4000u, 3999u, 4001u, 6000u, 6003u}) {
    SCOPED_TRACE(size);
    // In the image form 41h is one attribute: background 4, foreground 1. In the cells form it is
    // read twice: as foreground it gives 1 and blink, as background its low three bits give 1.
    std::vector<std::uint8_t> file(size, 0x41);
    EXPECT_EQ(picture::decode(file).form, size == 4000 ? Form::image : Form::cells);
    // Cell 1 starts at byte 2 in the image form and at byte 3 in the cells form.
    EXPECT_EQ(picture::decode(file).cells[0], (size == 4000 ? Cell{0x41, 1, 4, false} : Cell{0x41, 1, 1, true}));
  }
}

TEST(PictureFile, ReadsCellColoursAsTheConsoleAppliesThem) {
  // This is 1999 cells of three bytes, so cells[1999] lies wholly past the end. Its 26 is 1Ah:
  // foreground 10 with a high bit set for blink, and background 26 & 7 = 2.
  std::vector<std::uint8_t> file(5997, 0);
  file[0] = 'x', file[1] = 0x83, file[2] = 0x1C;
  const Picture p = picture::decode(file);
  EXPECT_EQ(p.cells[0], (Cell{'x', 3, 4, true}));          // high bits blink; background keeps 3 bits
  EXPECT_EQ(p.cells[1999], (Cell{26, 10, 2, true}));       // past the end every byte reads 26
  EXPECT_EQ(picture::encode(p, Form::cells)[1], 0x13);     // written back as plain blink
}

TEST(PictureForm, TheCellsFormRefusesConsoleControlsAndShowsNoLastCell) {
  for (int byte = 0; byte < 256; ++byte) {
    Picture p;
    p.at(10, 5).glyph = static_cast<std::uint8_t>(byte);
    const bool control = byte == 7 || byte == 8 || byte == 10 || byte == 13;
    EXPECT_EQ(picture::check_form(p, Form::cells).errors.size(), control ? 1u : 0u) << byte;
    EXPECT_TRUE(picture::check_form(p, Form::image).errors.empty()) << byte;
  }
  Picture p;
  // The cells form never paints the last cell, so content there earns a warning, not an error.
  // Messages count from 1: at(79, 24) is (80, 25).
  p.at(79, 24) = {'x', 14, 3, false};
  p.at(0, 0) = {7, 14, 1, false};
  const auto check = picture::check_form(p, Form::cells);
  ASSERT_EQ(check.warnings.size(), 1u);
  EXPECT_NE(check.warnings[0].find("(80, 25)"), std::string::npos);
  EXPECT_NE(check.errors[0].find("cell (1, 1)"), std::string::npos);
  EXPECT_TRUE(picture::check_form(p, Form::image).warnings.empty());
}

}  // namespace
