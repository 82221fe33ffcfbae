/*
 * Supplies the decoder with the escape sequences it matches and turns what it has decoded into
 * calls on the sink. InputDecoder's constructor takes the list from terminal_key_sequences, which
 * asks curses for terminfo strings, so a curses terminal must be set up by then. From then on
 * first_piece matches input against that list, and the decoder passes each character or key to one
 * of the two deliver functions, whose result says whether the sink received anything.
 */
#include "hosts/terminal/key_input.h"

#include <curses.h>

#include <optional>
#include <string>

namespace hosts::terminal {
namespace {

// Arrows, Home and End are listed in both the ESC [ and the ESC O form, because terminals switch
// between the two with their cursor key mode.
constexpr KeySequence key_sequences[] = {
    {"\x1b[A", KEY_UP},     {"\x1bOA", KEY_UP},     {"\x1b[B", KEY_DOWN},   {"\x1bOB", KEY_DOWN},
    {"\x1b[D", KEY_LEFT},   {"\x1bOD", KEY_LEFT},   {"\x1b[C", KEY_RIGHT},  {"\x1bOC", KEY_RIGHT},
    {"\x1b[H", KEY_HOME},   {"\x1bOH", KEY_HOME},   {"\x1b[1~", KEY_HOME},  {"\x1b[7~", KEY_HOME},
    {"\x1b[F", KEY_END},    {"\x1bOF", KEY_END},    {"\x1b[4~", KEY_END},   {"\x1b[8~", KEY_END},
    {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE}, {"\x1b[2~", KEY_IC},    {"\x1b[3~", KEY_DC},
    {"\x1bOP", KEY_F(1)},   {"\x1bOQ", KEY_F(2)},   {"\x1bOR", KEY_F(3)},   {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)}, {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)},
    {"\x1b[15~", KEY_F(5)}, {"\x1b[17~", KEY_F(6)}, {"\x1b[18~", KEY_F(7)}, {"\x1b[19~", KEY_F(8)},
    {"\x1b[20~", KEY_F(9)}, {"\x1b[21~", KEY_F(10)}, {"\x1b[Z", KEY_BTAB},
    {"\x1b[1;2A", KEY_SR},  {"\x1b[1;2B", KEY_SF},  {"\x1b[1;2D", KEY_SLEFT}, {"\x1b[1;2C", KEY_SRIGHT},
};

// The terminfo names of the keys besides the function keys.
constexpr struct {
  const char* name;
  int key;
} terminfo_keys[] = {
    {"kcuu1", KEY_UP},  {"kcud1", KEY_DOWN}, {"kcub1", KEY_LEFT},  {"kcuf1", KEY_RIGHT}, {"khome", KEY_HOME},
    {"kend", KEY_END},  {"kpp", KEY_PPAGE},  {"knp", KEY_NPAGE},   {"kich1", KEY_IC},    {"kdch1", KEY_DC},
    {"kcbt", KEY_BTAB}, {"kent", KEY_ENTER}, {"kbs", KEY_BACKSPACE},
    {"kri", KEY_SR},    {"kind", KEY_SF},    {"kLFT", KEY_SLEFT},  {"kRIT", KEY_SRIGHT},
};
constexpr int function_keys = 63;  // what terminfo names, kf1 to kf63

// A key's sequence, kept when it begins with Esc: a key of one byte is a character.
void add_sequence(std::vector<KeyString>& keys, const char* bytes, int key) {
  if (bytes == nullptr || bytes == reinterpret_cast<const char*>(-1)) return;  // none, or no string capability
  // A kbs of the single byte 0x7F is left out here, for example, and still becomes Backspace
  // through deliver_character.
  if (bytes[0] == '\x1b' && bytes[1] != '\0') keys.push_back({bytes, key});
}

}  // namespace

std::span<const KeySequence> common_key_sequences() { return key_sequences; }

std::vector<KeyString> terminal_key_sequences() {
  std::vector<KeyString> keys;
  for (const auto& k : terminfo_keys) add_sequence(keys, tigetstr(k.name), k.key);
  for (int n = 1; n <= function_keys; ++n)
    add_sequence(keys, tigetstr(("kf" + std::to_string(n)).c_str()), KEY_F(n));
  // Added last on purpose: first_piece replaces a match only with a longer one, so where both
  // lists hold the same bytes the terminfo key wins. Duplicates therefore do no harm.
  for (const KeySequence& k : key_sequences) add_sequence(keys, k.sequence, k.key);
  return keys;
}

bool deliver_character(char32_t c, pc::InputSink& sink) {
  // These cases must come before the Ctrl range below, which also covers codes 8, 9, 10 and 13.
  // Ctrl+H, Ctrl+I, Ctrl+J and Ctrl+M thus arrive as Backspace, Tab and Enter, since the bytes are
  // the same.
  switch (c) {
    case U'\n':
    case U'\r': sink.key_pressed(pc::Key::enter, 0); return true;
    case U'\t': sink.key_pressed(pc::Key::tab, 0); return true;
    case 0x1B: sink.key_pressed(pc::Key::escape, 0); return true;
    case U'\b':
    case 0x7F: sink.key_pressed(pc::Key::backspace, 0); return true;  // what terminals send for Backspace
    default: break;
  }
  // Code 19 becomes 's' with ctrl: 'a' + 18.
  if (c >= 1 && c <= 26) {
    sink.character_typed(U'a' + (c - 1), pc::ctrl);
    return true;
  }
  // A character with no DOS equivalent is swallowed, and false keeps it from counting as delivered
  // input.
  if (pc::dos_character(c, 0).count == 0) return false;
  sink.character_typed(c, 0);
  return true;
}

bool deliver_function_key(int key, pc::InputSink& sink) {
  // Terminals number Shift+F1..F12 as F13..F24, Ctrl as F25..F36 and Alt as F49..F60.
  // F11 and F12 reach the host's own keys; DOS gives the game nothing for them.
  constexpr struct {
    int first;
    unsigned modifiers;
  } function_rows[] = {{KEY_F(1), 0}, {KEY_F(13), pc::shift}, {KEY_F(25), pc::ctrl}, {KEY_F(49), pc::alt}};
  for (const auto& row : function_rows)
    if (key >= row.first && key < row.first + 12) {
      // KEY_F(14) falls in the row starting at KEY_F(13), so it is f1 + 1, F2 with shift. This
      // needs f1 to f12 to stay consecutive in pc::Key. Numbers outside the four rows, such as
      // F37, end in the default case below.
      sink.key_pressed(static_cast<pc::Key>(static_cast<int>(pc::Key::f1) + key - row.first), row.modifiers);
      return true;
    }
  std::optional<pc::Key> named;
  unsigned modifiers = 0;
  switch (key) {
    case KEY_UP: named = pc::Key::up; break;
    case KEY_DOWN: named = pc::Key::down; break;
    case KEY_LEFT: named = pc::Key::left; break;
    case KEY_RIGHT: named = pc::Key::right; break;
    // Shift with an arrow: the same key to DOS, a longer step for the keyboard's pointer.
    case KEY_SR: named = pc::Key::up, modifiers = pc::shift; break;
    case KEY_SF: named = pc::Key::down, modifiers = pc::shift; break;
    case KEY_SLEFT: named = pc::Key::left, modifiers = pc::shift; break;
    case KEY_SRIGHT: named = pc::Key::right, modifiers = pc::shift; break;
    case KEY_HOME: named = pc::Key::home; break;
    case KEY_END: named = pc::Key::end; break;
    case KEY_PPAGE: named = pc::Key::page_up; break;
    case KEY_NPAGE: named = pc::Key::page_down; break;
    case KEY_IC: named = pc::Key::insert; break;
    case KEY_DC: named = pc::Key::del; break;
    case KEY_BTAB: named = pc::Key::tab, modifiers = pc::shift; break;
    case KEY_ENTER: named = pc::Key::enter; break;
    case KEY_BACKSPACE: named = pc::Key::backspace; break;
    default: return false;
  }
  sink.key_pressed(*named, modifiers);
  return true;
}

}  // namespace hosts::terminal
