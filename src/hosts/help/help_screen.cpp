#include "hosts/help/help_screen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/registry/host_keys.h"
#include "pc/key_bindings.h"
#include "platform/utf8_path.h"
#include "text/catalogue.h"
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
    "pravým vyprázdníš ruku. Bez myši a z místnosti rovnou: klávesy níže."_k,
    "Point at a thing and the bottom row names it; the left button clicks it,"_k,
    "the right one empties your hand. Without a mouse: the keys below."_k,
};

// The same for a player who plays in English, whose menu bar says Inventory and Quit.
constexpr text::Bytes how_to_play_in_english[] = {
    "Point at a thing and the bottom row names it; the left button clicks it,"_k,
    "the right one empties your hand. Without a mouse: the keys below."_k,
};

bool in_english() { return text::language() == "en"; }

text::Bytes back_to_game() {
  return in_english() ? "Arrows: line by line; another key or a click: back"_k
                      : "Šipky: po řádcích, jiná klávesa, klik: zpět · Arrows: lines, else back"_k;
}
text::Bytes help_title() { return in_english() ? " vrbol: help "_k : " vrbol: nápověda · help "_k; }
text::Bytes last_texts_title() {
  return in_english() ? " vrbol: last texts "_k : " vrbol: poslední texty · last texts "_k;
}

void add_footer(std::vector<Line>& out) { out.push_back({std::string(back_to_game()), footer}); }

// The keyboard's pointer, the same on every host: wherever the game waits on the mouse.
// A key's name is in the help's language.
struct PointerKey {
  text::Bytes czech_key;
  std::string_view english_key;
  HostKey meaning;  // its `key` unused
};
constexpr PointerKey pointer_keys[] = {
    {"Šipky"_k, "Arrows", {"", "posun ukazatele (Shift: o 8)"_k, "move the pointer (Shift: by 8)"}},
    {"Enter", "Enter", {"", "levé tlačítko (i Mezera)"_k, "left button (Space too)"}},
    {"Backspace", "Backspace", {"", "pravé tlačítko (i Delete)"_k, "right button (Delete too)"}},
    {"Tab", "Tab", {"", "další věc (Shift+Tab: zpět)"_k, "next thing (Shift+Tab: back)"}},
};
// The letters that reach the menu bar from a room at once, with the bar's own words.
constexpr HostKey direct_keys{"I S L K", "Inventář, Save, Load, Konec"_k, "inventory, Save, Load, quit"};
constexpr HostKey direct_keys_in_english{"I S L K", "", "Inventory, Save, Load, Quit (from a room)"};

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

// In Czech the help speaks both languages, as it always has; in English only English.
std::vector<Line> lines(std::span<const HostKey> keys, const std::filesystem::path& saves) {
  const bool english = in_english();
  std::vector<Line> out;
  if (english)
    for (text::Bytes l : how_to_play_in_english) out.push_back({std::string(l)});
  else
    for (text::Bytes l : how_to_play) out.push_back({std::string(l)});
  out.push_back({});
  out.push_back({std::string(english ? "Keys"_k : "Klávesy · Keys"_k), heading});
  const auto key_line = [&out, english](std::string_view key, const HostKey& k) {
    out.push_back({padded(std::string(key), key_width) +
                   (english ? "" : padded(std::string(k.czech), czech_width)) + std::string(k.english)});
  };
  for (const HostKey& k : keys)
    if (k.action == pad_buttons_action)
      out.push_back({"Pad: " + pad_buttons_text()});
    else
      key_line(key_in_force(k), k);
  for (const PointerKey& k : pointer_keys) key_line(english ? k.english_key : k.czech_key, k.meaning);
  key_line(direct_keys.key, english ? direct_keys_in_english : direct_keys);
  // No blank line before the next heading: with the window's six keys and its pad the help
  // just fits.
  out.push_back(
      {std::string(english ? "Saved games are in"_k : "Uložené hry jsou v · Saved games are in"_k), heading});
  out.push_back({shortened_path(saves)});
  out.push_back({english ? std::string("Language: English (vrbol --lang cs, or language = cs in vrbol.conf)"_k)
                         : std::string("Jazyk · Language: čeština (vrbol --lang en: English)"_k),
                 heading});
  // The pointer's keys the player chose in place of those above, or where to choose them.
  const std::string chosen = pc::pointer_keys().changes_text();
  if (chosen.empty())
    out.push_back({std::string(english ? "Other keys and pad buttons: the [keys] section of vrbol.conf"_k
                                       : "Jiné klávesy a tlačítka: [keys] ve vrbol.conf · Other keys: [keys]"_k)});
  else
    out.push_back({std::string(english ? "Your keys: "_k : "Tvoje klávesy · Your keys: "_k) + chosen});
  add_footer(out);
  return out;
}

std::vector<Line> last_texts_content(std::span<const text::PString> said) {
  std::vector<Line> content;
  for (const text::PString& line : said) content.push_back({std::string(line.view())});
  if (said.empty())
    content.push_back({std::string(in_english() ? "The game has said nothing yet"_k
                                                : "Hra zatím nic neřekla · The game has said nothing yet"_k)});
  content.push_back({});
  add_footer(content);
  return content;
}

std::vector<std::string> texts_of(text::Bytes title, const std::vector<Line>& content) {
  std::vector<std::string> out{std::string(title)};
  for (const Line& line : content) out.push_back(line.text);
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
  return framed_window(game, help_title(), lines(keys, saves));
}

pc::Frame last_texts_frame(const pc::Frame& game, std::span<const text::PString> said) {
  return framed_window(game, last_texts_title(), last_texts_content(said));
}

std::vector<std::string> help_lines(std::span<const HostKey> keys, const std::filesystem::path& saves) {
  return texts_of(help_title(), lines(keys, saves));
}

std::vector<std::string> last_texts_lines(std::span<const text::PString> said) {
  return texts_of(last_texts_title(), last_texts_content(said));
}

}  // namespace hosts::help
