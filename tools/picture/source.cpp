/*
 * Turns a picture source text into a `Picture` and back. Parsing runs through one `Reader`, which
 * hands out lines strictly in order: first the header, then the glyph, foreground, background and
 * blink layers, each filling one field of the same cells. The order of the sections is therefore
 * fixed, and `write_source` emits them in the order `parse_source` expects. The first fault ends
 * the parse with a `SourceError` carrying a line number, so no half-filled picture reaches the
 * caller.
 */
#include "picture/source.h"

#include <array>
#include <vector>

#include "picture/glyphs.h"
#include "picture/text_lines.h"
#include "text/kstring.h"

namespace picture {

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";
// Skipped before the lines are split; otherwise it would stick to the first line and the signature
// comparison would fail.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";  // some editors write one

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Four digits, highest first: the shifts 12, 8, 4 and 0 each bring one digit into the low four
// bits, so 0x10D gives "010D".
std::string hex(char32_t c) {
  std::string out;
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(hex_digits[c >> shift & 15]);
  return out;
}

// Hands out the lines one at a time. The lines are views into the text given to the constructor,
// which must outlive the reader and whatever `take` returned. `take` does not check for the end,
// so ask `done` first.
class Reader {
 public:
  explicit Reader(std::string_view text)
      : lines_(split_lines(text.starts_with(byte_order_mark) ? text.substr(byte_order_mark.size()) : text)) {}

  bool done() const { return next_ >= lines_.size(); }
  std::string_view take() { return lines_[next_++]; }
  int line_number() const { return static_cast<int>(next_); }  // of the line last taken
  // Skipped lines count in `line_number` as if they had been taken, which keeps later error
  // positions right.
  void skip_blank_lines() {
    while (!done() && trim(lines_[next_]).empty()) ++next_;
  }

 private:
  std::vector<std::string_view> lines_;
  // The 0-based index of the next line, and so also the 1-based number of the last one taken.
  std::size_t next_ = 0;
};

// Reads up to and including the "glyphs:" line, which is why `parse_source` expects no heading
// before the first layer. The keys may come in any order. Name and form must each appear exactly
// once; the flags track this because `form` has a default that would hide a missing line.
void read_header(Reader& in, Picture& p) {
  if (in.done() || trim(in.take()) != source_signature)
    throw SourceError(1, "not a picture source: the first line must be \"vrbol picture\"");
  bool has_name = false, has_form = false;
  while (true) {
    if (in.done()) throw SourceError(in.line_number(), "no glyphs: section");
    const std::string_view line = in.take();
    const int n = in.line_number();
    if (trim(line).empty() || line.starts_with('#')) continue;
    // Tested before the split at the colon, or it would be refused as an unknown key.
    if (trim(line) == "glyphs:") break;
    // Only the first colon separates, so "comment: a: b" keeps "a: b" as its value. The key is not
    // trimmed: an indented "name:" is refused.
    const std::size_t colon = line.find(':');
    const bool keyed = colon != std::string_view::npos;
    const std::string_view key = keyed ? line.substr(0, colon) : "";
    const std::string_view value = keyed ? trim(line.substr(colon + 1)) : "";
    if (key == "comment") {
      p.comments.emplace_back(value);
    } else if (key == "description") {
      if (value.empty()) throw SourceError(n, "the description line is empty");
      p.descriptions.emplace_back(value);
    } else if (key == "name") {
      if (has_name) throw SourceError(n, "a second name: line");
      if (value.empty()) throw SourceError(n, "the name is empty");
      p.name = value;
      has_name = true;
    } else if (key == "form") {
      if (has_form) throw SourceError(n, "a second form: line");
      const auto form = form_from_name(value);
      if (!form) throw SourceError(n, "form must be image or cells, not \"" + std::string(value) + "\"");
      p.form = *form;
      has_form = true;
    } else {
      throw SourceError(n, "expected name:, form:, comment:, description: or glyphs:, found \"" + std::string(line) + "\"");
    }
  }
  if (!has_name) throw SourceError(in.line_number(), "no name: line before glyphs:");
  if (!has_form) throw SourceError(in.line_number(), "no form: line before glyphs:");
}

// The line is not trimmed, since blanks at either end are glyphs too. `i` moves on inside
// `decode_utf8`, as a glyph may take several bytes.
void read_glyph_row(std::string_view line, int n, std::array<Cell, cell_count>::iterator row) {
  int count = 0;
  for (std::size_t i = 0; i < line.size();) {
    const char32_t c = text::decode_utf8(line, i);
    if (c == 0xFFFFFFFF) throw SourceError(n, "the glyph row is not valid UTF-8");
    const auto byte = byte_of_glyph(c);
    if (!byte)
      throw SourceError(n, "glyph " + std::to_string(count + 1) + " (U+" + hex(c) +
                               ") is not in the code page");
    // Glyphs past column 80 are counted but not stored: the write stays within the row, and the
    // error can still give the full count.
    if (count < columns) row[count].glyph = *byte;
    ++count;
  }
  if (count != columns)
    throw SourceError(n, "a glyph row needs 80 glyphs, this one has " + std::to_string(count) +
                             (count < columns ? " (were trailing blanks cut off?)" : ""));
}

// One character a cell: `value` gives its number, or -1 when the character does not belong.
template <typename Value, typename Store>
void read_layer_row(std::string_view line, int n, std::string_view what, Value value, Store store) {
  // Counts bytes, which equals characters here because the valid marks are all ASCII. It also
  // guarantees that `line[col]` below is in range.
  if (line.size() != static_cast<std::size_t>(columns))
    throw SourceError(n, std::string(what) + " row needs 80 characters, this one has " +
                             std::to_string(line.size()));
  for (int col = 0; col < columns; ++col) {
    const int v = value(line[col]);
    if (v < 0)
      throw SourceError(n, "column " + std::to_string(col + 1) + ": '" + std::string(1, line[col]) +
                               "' is not a valid " + std::string(what) + " value");
    store(col, v);
  }
}

// Blank lines are allowed before a heading, but not inside a layer, where `read_rows` takes every
// line as a row.
void expect_section(Reader& in, std::string_view name) {
  in.skip_blank_lines();
  if (in.done()) throw SourceError(in.line_number(), "missing the " + std::string(name) + " section");
  if (trim(in.take()) != name) throw SourceError(in.line_number(), "expected " + std::string(name));
}

// Takes 25 lines without looking for the next heading. If a layer is one row short, the following
// heading is passed to `read_row` as the missing row and fails there on its length.
template <typename RowReader>
void read_rows(Reader& in, std::string_view section, RowReader read_row) {
  for (int row = 0; row < rows; ++row) {
    if (in.done())
      throw SourceError(in.line_number(), std::string(section) + " has " + std::to_string(row) +
                                              " rows, it needs 25");
    const std::string_view line = in.take();
    read_row(line, in.line_number(), row);
  }
}

}  // namespace

Picture parse_source(std::string_view text) {
  Reader in(text);
  Picture p;
  read_header(in, p);
  // The first cell of a 0-based row: row 2 starts at cell 160.
  auto row_of = [&p](int row) { return p.cells.begin() + row * columns; };

  read_rows(in, "glyphs:", [&](std::string_view line, int n, int row) { read_glyph_row(line, n, row_of(row)); });
  expect_section(in, "foreground:");
  read_rows(in, "foreground:", [&](std::string_view line, int n, int row) {
    read_layer_row(line, n, "foreground", hex_digit_value,
                   [&](int col, int v) { row_of(row)[col].foreground = static_cast<std::uint8_t>(v); });
  });
  expect_section(in, "background:");
  read_rows(in, "background:", [&](std::string_view line, int n, int row) {
    read_layer_row(
        line, n, "background", [](char c) { return c >= '0' && c <= '7' ? c - '0' : -1; },
        [&](int col, int v) { row_of(row)[col].background = static_cast<std::uint8_t>(v); });
  });
  expect_section(in, "blink:");
  read_rows(in, "blink:", [&](std::string_view line, int n, int row) {
    read_layer_row(
        line, n, "blink", [](char c) { return c == '.' ? 0 : c == '*' ? 1 : -1; },
        [&](int col, int v) { row_of(row)[col].blink = v == 1; });
  });
  in.skip_blank_lines();
  // The offending line has not been taken yet, so its number is one more than the last one passed.
  if (!in.done()) throw SourceError(in.line_number() + 1, "text after the blink section");
  return p;
}

// Name, comments and descriptions are written unchanged. To be read back the same, they must hold
// no line breaks and no blanks at the ends, and the name and each description must not be empty.
std::string write_source(const Picture& p) {
  std::string out;
  out.append(source_signature).append("\nname: ").append(p.name);
  out.append("\nform: ").append(form_name(p.form)).append("\n");
  for (const std::string& c : p.comments) out.append("comment: ").append(c).append("\n");
  for (const std::string& d : p.descriptions) out.append("description: ").append(d).append("\n");

  // `show` must append exactly one mark per cell, because the parser insists on 80 per row.
  auto layer = [&](std::string_view title, auto show) {
    out.append(title).append("\n");
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < columns; ++col) show(p.at(col, row));
      out.push_back('\n');
    }
  };
  layer("glyphs:", [&](const Cell& c) { append_glyph(out, c.glyph); });
  // The mask keeps the index inside the 16 digits even if the field holds more: 0x1F is written as
  // F.
  layer("foreground:", [&](const Cell& c) { out.push_back(hex_digits[c.foreground & 15]); });
  layer("background:", [&](const Cell& c) { out.push_back(static_cast<char>('0' + (c.background & 7))); });
  layer("blink:", [&](const Cell& c) { out.push_back(c.blink ? '*' : '.'); });
  return out;
}

}  // namespace picture
