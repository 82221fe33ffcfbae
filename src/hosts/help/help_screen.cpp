#include "hosts/help/help_screen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/help/help_layout.h"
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
static_assert(std::all_of(std::begin(pointer_keys), std::end(pointer_keys), [](const PointerKey& k) {
  return fits_the_help({k.czech_key, k.meaning.czech, k.meaning.english}) && k.english_key.size() < key_width;
}));
static_assert(fits_the_help(direct_keys));
// Shown in English alone, where the English has the Czech's column too.
static_assert(direct_keys_in_english.english.size() <= text_width - key_width);

// `text` with `next` in the column at `column`, or a space after `text` where it reaches
// that far (a key the player bound may be longer than its column): words never run together.
void add_column(std::string& text, std::size_t column, std::string_view next) {
  text.resize(std::max(column, text.size() + 1), ' ');
  text += next;
}

// A path too long for its `width` keeps its end, where the names that tell most are.
std::string shortened_path(const std::filesystem::path& path, std::size_t width = text_width) {
  std::string bytes = text::utf8_to_kamenicky(platform::utf8_of(path));
  if (bytes.size() <= width) return bytes;
  return "..." + bytes.substr(bytes.size() - (width - 3));
}

// A list that the player's bindings made too long for the window ends after the last item
// that fits, with "...", so no item is shown cut.
std::string fitted_list(std::string line) {
  if (line.size() <= text_width) return line;
  line.resize(text_width - 3);
  if (const auto end = line.find_last_of(",;"); end != std::string::npos) line.resize(end);
  return line + "...";
}

std::string with_path(text::Bytes words, const std::filesystem::path& path) {
  return std::string(words) + shortened_path(path, text_width - words.size());
}

// The language played in, and how to choose the other: on the command line, in the settings
// file where there is one, or on the page.
std::string language_line(const HelpFacts& facts) {
  if (facts.language_on_page)
    return std::string(in_english() ? "Language: English (the page's Jazyk · Language list)"_k
                                    : "Jazyk · Language: čeština (vyber na stránce · choose on the page)"_k);
  if (!in_english()) return std::string("Jazyk · Language: čeština (vrbol --lang en: English)"_k);
  std::string line = "Language: English (vrbol --lang cs";
  if (facts.settings)
    line += ", or language = cs in " + text::utf8_to_kamenicky(platform::utf8_of(facts.settings->filename()));
  return line + ')';
}

// In Czech the help speaks both languages, as it always has; in English only English.
std::vector<Line> lines(std::span<const HostKey> keys, const HelpFacts& facts) {
  const bool english = in_english();
  std::vector<Line> out;
  if (english)
    for (text::Bytes l : how_to_play_in_english) out.push_back({std::string(l)});
  else
    for (text::Bytes l : how_to_play) out.push_back({std::string(l)});
  out.push_back({});
  out.push_back({std::string(english ? "Keys"_k : "Klávesy · Keys"_k), heading});
  const auto key_line = [&out, english](std::string_view key, const HostKey& k) {
    std::string line(key);
    if (!english) add_column(line, key_width, k.czech);
    add_column(line, english ? key_width : key_width + czech_width, k.english);
    out.push_back({line});
  };
  for (const HostKey& k : keys)
    if (k.action == pad_buttons_action)
      out.push_back({fitted_list("Pad: " + pad_buttons_text())});
    else
      key_line(key_in_force(k), k);
  for (const PointerKey& k : pointer_keys) key_line(english ? k.english_key : k.czech_key, k.meaning);
  key_line(direct_keys.key, english ? direct_keys_in_english : direct_keys);
  // No blank line before the next heading: with the window's six keys and its pad the help
  // just fits.
  out.push_back(
      {std::string(english ? "Saved games are in"_k : "Uložené hry jsou v · Saved games are in"_k), heading});
  out.push_back({shortened_path(facts.saves)});
  out.push_back({language_line(facts), heading});
  // The pointer's keys the player chose in place of those above, or where to choose them.
  const std::string chosen = pc::pointer_keys().changes_text();
  if (!chosen.empty())
    out.push_back({fitted_list(std::string(english ? "Your keys: "_k : "Tvoje klávesy · Your keys: "_k) + chosen)});
  else if (facts.settings)
    out.push_back({with_path(english ? "Other keys, pad buttons: [keys] in "_k : "Jiné klávesy · Other keys: [keys] v "_k,
                             *facts.settings)});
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

// A cell is two bytes, the character and then its attribute. Column and row are not checked, so
// callers must stay on the screen.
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
    for (int column = window_left; column <= window_right; ++column) {
      const bool edge_row = row == top || row == bottom, edge_column = column == window_left || column == window_right;
      char c = ' ';
      if (edge_row && edge_column)
        c = row == top ? (column == window_left ? corner_tl : corner_tr) : (column == window_left ? corner_bl : corner_br);
      else if (edge_row)
        c = across;
      else if (edge_column)
        c = down;
      put(frame, column, row, c, body);
    }
  const int title_column = (window_left + window_right + 1 - static_cast<int>(title.size())) / 2;
  for (std::size_t k = 0; k < title.size(); ++k) put(frame, title_column + static_cast<int>(k), top, title[k], heading);
  for (int k = 0; k < height - 2; ++k) {
    const Line& line = content[k];
    for (std::size_t c = 0; c < line.text.size() && c < static_cast<std::size_t>(text_width); ++c)
      put(frame, text_column + static_cast<int>(c), top + 1 + k, line.text[c], line.attribute);
  }
  return frame;
}

}  // namespace

pc::Frame help_frame(const pc::Frame& game, std::span<const HostKey> keys, const HelpFacts& facts) {
  return framed_window(game, help_title(), lines(keys, facts));
}

pc::Frame last_texts_frame(const pc::Frame& game, std::span<const text::PString> said) {
  return framed_window(game, last_texts_title(), last_texts_content(said));
}

std::vector<std::string> help_lines(std::span<const HostKey> keys, const HelpFacts& facts) {
  return texts_of(help_title(), lines(keys, facts));
}

std::vector<std::string> last_texts_lines(std::span<const text::PString> said) {
  return texts_of(last_texts_title(), last_texts_content(said));
}

}  // namespace hosts::help
