#include "picture/import.h"

#include <algorithm>
#include <optional>

#include "picture/glyphs.h"
#include "picture/sauce.h"

namespace picture {

namespace {

constexpr std::uint8_t sauce_character = 1;  // DataType of ANSI (and other character) art
constexpr std::uint8_t escape = 0x1B, end_of_file = 0x1A;
// Rows below this one are all alike: off the screen. The cursor stops here, so no count of
// moves can overflow it.
constexpr int deepest_row = 100'000;

// ANSI numbers colours red-green-blue from bit 0; the VGA blue-green-red.
constexpr std::uint8_t vga_colour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A SAUCE field as one line of a source comment: its bytes as the glyphs the art's own bytes
// show, a line break or other control byte as a blank, no blanks around it.
std::string note(const std::string& field) {
  std::string out;
  for (char c : field) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x20 || b == 0x7F)
      out += ' ';
    else if (b < 0x80)
      out += c;
    else
      append_glyph(out, b);
  }
  const auto first = out.find_first_not_of(' ');
  return first == std::string::npos ? "" : out.substr(first, out.find_last_not_of(' ') + 1 - first);
}

void take_sauce_notes(const std::optional<Sauce>& sauce, Imported& out) {
  if (!sauce) return;
  std::string credit = sauce->title;
  if (!sauce->author.empty()) credit += (credit.empty() ? "by " : " by ") + sauce->author;
  if (!sauce->group.empty()) credit += " (" + sauce->group + ")";
  if (!credit.empty()) out.picture.comments.push_back(note(credit));
  for (const std::string& c : sauce->comments) out.picture.comments.push_back(note(c));
  if (sauce->ice_colours)
    out.warnings.push_back("the art uses bright backgrounds (iCE colours); the game shows them as blinking");
}

void warn_cut(int width, int height, Imported& out) {
  if (width > columns)
    out.warnings.push_back("the art is " + std::to_string(width) + " columns wide; only the first 80 are kept");
  if (height > rows)
    out.warnings.push_back("the art has " + std::to_string(height) + " rows; only the first 25 are kept");
}

// The art without its SAUCE record; refused when the record says it is no text-mode art.
std::span<const std::uint8_t> content_of(std::span<const std::uint8_t> file, const std::optional<Sauce>& sauce) {
  if (!sauce) return file;
  if (sauce->data_type != 0 && sauce->data_type != sauce_character && sauce->data_type != sauce_binary_text)
    throw NotTextArt("its SAUCE record says it is no text-mode art (data type " + std::to_string(sauce->data_type) +
                     ")");
  return file.first(sauce->content_size);
}

// The ANSI terminal that the art was drawn for, painting into the picture.
class Terminal {
 public:
  Terminal(Picture& picture, int width) : picture_(picture), width_(width) {}

  void print(std::uint8_t byte) {
    if (pending_wrap_) move_to(0, row_ + 1);
    put(column_, row_, {byte, shown_foreground(), shown_background(), blink_});
    if (column_ + 1 < width_) {
      ++column_;
    } else {
      pending_wrap_ = true;  // the next glyph, not the cursor, goes to the next line
    }
  }
  void carriage_return() { move_to(0, row_); }
  void line_feed() { move_to(0, row_ + 1); }

  void control(char final, const std::vector<int>& params) {
    auto param = [&](std::size_t i, int fallback) {
      return i < params.size() && params[i] > 0 ? params[i] : fallback;
    };
    switch (final) {
      case 'A': move_to(column_, row_ - param(0, 1)); break;
      case 'B': move_to(column_, row_ + param(0, 1)); break;
      case 'C': move_to(column_ + param(0, 1), row_); break;
      case 'D': move_to(column_ - param(0, 1), row_); break;
      case 'H':
      case 'f': move_to(param(1, 1) - 1, param(0, 1) - 1); break;
      case 's': saved_column_ = column_, saved_row_ = row_; break;
      case 'u': move_to(saved_column_, saved_row_); break;
      case 'J': erase_display(param(0, 0)); break;
      case 'K': erase_line(param(0, 0)); break;
      case 'm': select_graphic_rendition(params); break;
      default: break;  // modes and private sequences change nothing on the picture
    }
  }

  int widest() const { return widest_; }
  int tallest() const { return tallest_; }

 private:
  std::uint8_t shown_foreground() const {
    if (inverse_) return background_;
    return static_cast<std::uint8_t>(foreground_ | (bold_ ? 8 : 0));
  }
  std::uint8_t shown_background() const {
    return inverse_ ? static_cast<std::uint8_t>((foreground_ | (bold_ ? 8 : 0)) & 7) : background_;
  }

  void put(int column, int row, const Cell& cell) {
    widest_ = std::max(widest_, column + 1);
    tallest_ = std::max(tallest_, row + 1);
    if (column < columns && row < rows) picture_.at(column, row) = cell;
  }
  void blank(int column, int row) {
    if (column < columns && row < rows) picture_.at(column, row) = {' ', shown_foreground(), shown_background(), false};
  }
  // Every move ends inside the art's width and above the deepest row, whatever it asked for.
  void move_to(int column, int row) {
    column_ = std::clamp(column, 0, width_ - 1);
    row_ = std::clamp(row, 0, deepest_row);
    pending_wrap_ = false;
  }

  void erase_display(int mode) {
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        const bool after = row > row_ || (row == row_ && column >= column_);
        const bool before = row < row_ || (row == row_ && column <= column_);
        if (mode == 2 || (mode == 0 && after) || (mode == 1 && before)) blank(column, row);
      }
    if (mode == 2) move_to(0, 0);  // as ANSI.SYS does, which much art expects
  }
  void erase_line(int mode) {
    for (int c = 0; c < columns; ++c)
      if (mode == 2 || (mode == 0 && c >= column_) || (mode == 1 && c <= column_)) blank(c, row_);
  }

  void select_graphic_rendition(const std::vector<int>& params) {
    if (params.empty()) reset();
    for (std::size_t i = 0; i < params.size(); ++i) {
      const int p = std::max(0, params[i]);  // a parameter left out is 0
      if (p == 0) reset();
      else if (p == 1) bold_ = true;
      else if (p == 2 || p == 22) bold_ = false;
      else if (p == 5 || p == 6) blink_ = true;
      else if (p == 25) blink_ = false;
      else if (p == 7) inverse_ = true;
      else if (p == 27) inverse_ = false;
      else if (p >= 30 && p <= 37) foreground_ = vga_colour[p - 30];
      else if (p == 39) foreground_ = 7;
      else if (p >= 40 && p <= 47) background_ = vga_colour[p - 40];
      else if (p == 49) background_ = 0;
      else if (p >= 90 && p <= 97) foreground_ = static_cast<std::uint8_t>(vga_colour[p - 90] | 8);
      else if (p >= 100 && p <= 107) background_ = vga_colour[p - 100];
      else if ((p == 38 || p == 48) && i + 1 < params.size())
        i += params[i + 1] == 5 ? 2 : params[i + 1] == 2 ? 4 : 1;  // colours beyond the 16: skipped
    }
  }
  void reset() {
    foreground_ = 7;
    background_ = 0;
    bold_ = blink_ = inverse_ = false;
  }

  Picture& picture_;
  int width_;
  int column_ = 0, row_ = 0, saved_column_ = 0, saved_row_ = 0;
  bool pending_wrap_ = false;
  std::uint8_t foreground_ = 7, background_ = 0;
  bool bold_ = false, blink_ = false, inverse_ = false;
  int widest_ = 0, tallest_ = 0;
};

}  // namespace

Imported import_bin(std::span<const std::uint8_t> file) {
  const auto sauce = read_sauce(file);
  const auto content = content_of(file, sauce);
  const int width = sauce && sauce->data_type == sauce_binary_text && sauce->file_type > 0
                        ? sauce->file_type * 2
                        : columns;
  Imported out;
  const int cells = static_cast<int>(content.size() / 2);
  for (int k = 0; k < cells; ++k) {
    const int column = k % width, row = k / width;
    if (column >= columns || row >= rows) continue;
    const std::uint8_t attribute = content[2 * k + 1];
    out.picture.at(column, row) = {content[2 * k], static_cast<std::uint8_t>(attribute & 15),
                                   static_cast<std::uint8_t>(attribute >> 4 & 7), (attribute & 0x80) != 0};
  }
  warn_cut(width, (cells + width - 1) / width, out);
  take_sauce_notes(sauce, out);
  return out;
}

Imported import_ans(std::span<const std::uint8_t> file) {
  const auto sauce = read_sauce(file);
  const auto content = content_of(file, sauce);
  const int width = sauce && sauce->data_type == sauce_character && sauce->width > 0 ? sauce->width : columns;
  Imported out;
  Terminal terminal(out.picture, width);
  for (std::size_t i = 0; i < content.size(); ++i) {
    const std::uint8_t b = content[i];
    if (b == end_of_file) break;
    if (b == 0) throw NotTextArt("it holds NUL bytes, as binary files do; ANSI art is text");
    if (b == '\r') {
      terminal.carriage_return();
    } else if (b == '\n') {
      terminal.line_feed();
    } else if (b == escape) {
      if (i + 1 >= content.size() || content[i + 1] != '[') continue;  // a lone escape shows nothing
      std::vector<int> params;
      int value = -1;  // -1: the parameter was left out
      for (i += 2; i < content.size(); ++i) {
        const std::uint8_t c = content[i];
        if (c >= '0' && c <= '9') {
          value = std::min(9999, std::max(value, 0) * 10 + (c - '0'));
        } else if (c == ';') {
          params.push_back(value);
          value = -1;
        } else if (c >= 0x40 && c <= 0x7E) {
          if (value >= 0 || !params.empty()) params.push_back(value);
          terminal.control(static_cast<char>(c), params);
          break;
        }  // private markers and intermediates ('?', ' ') only qualify the final byte
      }
    } else {
      terminal.print(b);
    }
  }
  warn_cut(terminal.widest(), terminal.tallest(), out);
  take_sauce_notes(sauce, out);
  return out;
}

}  // namespace picture
