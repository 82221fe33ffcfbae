// Keys as the game reads them from DOS: one byte in the game's code page, or 0 and the
// scan code for an extended key.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace hosts::terminal {

struct KeyBytes {
  std::array<std::uint8_t, 2> bytes{};
  int count = 0;  // 0: the game has no such key
};

// A character that the terminal delivered, decoded from UTF-8.
KeyBytes bytes_for_character(char32_t c);

// A curses function key (KEY_UP, KEY_F(1), ...).
KeyBytes bytes_for_function_key(int key);

struct KeySequence {
  const char* sequence;
  int key;  // the curses function key it stands for
};

// What common terminals send for the keys the game knows, whatever their terminfo entry
// says: a terminal in tmux, or one that claims to be an xterm, often sends another form.
std::span<const KeySequence> common_key_sequences();

}  // namespace hosts::terminal
