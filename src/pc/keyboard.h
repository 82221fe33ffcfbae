// The keyboard as hosts name it, and as DOS's keyboard read gives it to the game: a key
// that brings no text is a control byte (Esc, Enter, Backspace, Tab, Ctrl+letter) or 0
// followed by its scan code (the cursor block, F1..F10 and their Shift, Ctrl and Alt
// forms, Shift+Tab); a character of text is its byte in the game's code page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

enum class Key : std::uint8_t {
  escape, enter, backspace, tab,
  up, down, left, right, home, end, page_up, page_down, insert, del,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
};

// Modifiers held with a key, as a bit set; `auto_repeat` marks a press the keyboard makes
// itself while the key is held down.
enum KeyModifier : unsigned { shift = 1, ctrl = 2, alt = 4, auto_repeat = 8 };

// What one key press puts into the keyboard buffer.
struct KeyBytes {
  std::array<std::uint8_t, 2> bytes{};
  int count = 0;  // 0: DOS gives the game nothing for it
};

KeyBytes dos_key(Key key, unsigned modifiers);
// A character of text; with Ctrl alone a letter is its control byte (Ctrl+A is 1).
KeyBytes dos_character(char32_t c, unsigned modifiers);

// The key of a replay script's name ("ESC", "F1", "PGDN", ...), if it is one.
std::optional<Key> key_named(std::string_view name);
// The replay script's name of a key; empty for one DOS gives the game nothing for.
std::string_view key_name(Key key);

}  // namespace pc
