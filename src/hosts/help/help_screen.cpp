#include "hosts/help/help_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/utf8_path.h"
#include "text/codepage.h"

namespace hosts::help {

namespace {

constexpr std::uint8_t body = 0x1F;     // white on blue
constexpr std::uint8_t heading = 0x1E;  // yellow on blue
constexpr std::uint8_t footer = 0x1B;   // light cyan on blue

constexpr int left = 2, right = 77;   // the window's frame columns
constexpr int text_column = left + 2;
constexpr int text_width = right - 1 - text_column;
constexpr int key_width = 12, czech_width = 30;

struct Line {
  std::string text;  // code-page bytes
  std::uint8_t attribute = body;
};

constexpr text::Bytes how_to_play[] = {
    "Najeď myší na věc a spodní řádek ji pojmenuje; levým tlačítkem klikneš,"_k,
    "pravým vyprázdníš ruku. Bez myši: Tab další věc, šipky, Enter klik."_k,
    "Z místnosti rovnou: I Inventář, S Save, L Load, K Konec."_k,
    ""_k,
    "Point at a thing and the bottom row names it; the left button clicks it,"_k,
    "the right one empties your hand. Without a mouse: Tab, arrows, Enter."_k,
    "From a room at once: I Inventář, S Save, L Load, K Konec (quit)."_k,
};

constexpr text::Bytes back_to_game = "Klávesa či kliknutí: zpět do hry · A key or a click: back to the game"_k;

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// A path too long for the window keeps its end, where the names that tell most are.
std::string shortened_path(const std::filesystem::path& path) {
  std::string bytes = text::utf8_to_kamenicky(platform::utf8_of(path));
  if (bytes.size() <= static_cast<std::size_t>(text_width)) return bytes;
  return "..." + bytes.substr(bytes.size() - (text_width - 3));
}

std::vector<Line> lines(std::span<const HostKey> keys, const std::filesystem::path& saves) {
  std::vector<Line> out;
  out.push_back({});
  for (text::Bytes l : how_to_play) out.push_back({std::string(l)});
  out.push_back({});
  out.push_back({std::string("Klávesy · Keys"_k), heading});
  for (const HostKey& k : keys)
    out.push_back({padded(std::string(k.key), key_width) + padded(std::string(k.czech), czech_width) +
                   std::string(k.english)});
  out.push_back({});
  out.push_back({std::string("Uložené hry jsou v · Saved games are in"_k), heading});
  out.push_back({shortened_path(saves)});
  out.push_back({});
  out.push_back({std::string(back_to_game), footer});
  return out;
}

void put(pc::Frame& frame, int column, int row, char byte, std::uint8_t attribute) {
  const int at = 2 * (row * pc::screen_columns + column);
  frame.video[at] = static_cast<std::uint8_t>(byte);
  frame.video[at + 1] = attribute;
}

// `game` with a window of `content` under `title` drawn over it, in the Czech font, without
// the pointer or the cursor.
pc::Frame framed_window(const pc::Frame& game, text::Bytes title, const std::vector<Line>& content) {
  pc::Frame frame = game;
  frame.font = text::Font::Czech;
  frame.pointer_visible = false;
  frame.cursor_shape |= 0x2000;

  const int height = std::min(static_cast<int>(content.size()) + 2, pc::screen_rows);
  const int top = (pc::screen_rows - height) / 2, bottom = top + height - 1;
  const auto glyph = [](char32_t c) { return static_cast<char>(text::kamenicky_byte(c)); };
  const char corner_tl = glyph(U'╔'), corner_tr = glyph(U'╗'), corner_bl = glyph(U'╚'), corner_br = glyph(U'╝');
  const char across = glyph(U'═'), down = glyph(U'║');
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      const bool edge_row = row == top || row == bottom, edge_column = column == left || column == right;
      char c = ' ';
      if (edge_row && edge_column)
        c = row == top ? (column == left ? corner_tl : corner_tr) : (column == left ? corner_bl : corner_br);
      else if (edge_row)
        c = across;
      else if (edge_column)
        c = down;
      put(frame, column, row, c, body);
    }
  const int title_column = (left + right + 1 - static_cast<int>(title.size())) / 2;
  for (std::size_t k = 0; k < title.size(); ++k) put(frame, title_column + static_cast<int>(k), top, title[k], heading);
  for (int k = 0; k < height - 2; ++k) {
    const Line& line = content[k];
    for (std::size_t c = 0; c < line.text.size() && c < static_cast<std::size_t>(text_width); ++c)
      put(frame, text_column + static_cast<int>(c), top + 1 + k, line.text[c], line.attribute);
  }
  return frame;
}

}  // namespace

pc::Frame help_frame(const pc::Frame& game, std::span<const HostKey> keys, const std::filesystem::path& saves) {
  return framed_window(game, " vrbol: nápověda · help "_k, lines(keys, saves));
}

pc::Frame last_texts_frame(const pc::Frame& game, std::span<const text::PString> said) {
  std::vector<Line> content;
  for (const text::PString& line : said) content.push_back({std::string(line.view())});
  if (said.empty()) content.push_back({std::string("Hra zatím nic neřekla · The game has said nothing yet"_k)});
  content.push_back({});
  content.push_back({std::string(back_to_game), footer});
  return framed_window(game, " vrbol: poslední texty · last texts "_k, content);
}

}  // namespace hosts::help
