// Keys as the terminal sends them, handed to the machine by name or as characters of text.
#pragma once

#include <span>
#include <vector>

#include "hosts/terminal/input_sequences.h"
#include "pc/input.h"

namespace hosts::terminal {

// A character that the terminal delivered, decoded from UTF-8; control characters are the
// keys they stand for (Enter, Tab, Esc, Backspace, Ctrl with a letter). False when the
// game has no such key.
bool deliver_character(char32_t c, pc::InputSink& sink);

// A curses function key (KEY_UP, KEY_F(1), KEY_F(13) for Shift+F1, ...).
bool deliver_function_key(int key, pc::InputSink& sink);

struct KeySequence {
  const char* sequence;
  int key;  // the curses function key it stands for
};

// What common terminals send for the keys the game knows, whatever their terminfo entry
// says: a terminal in tmux, or one that claims to be an xterm, often sends another form.
std::span<const KeySequence> common_key_sequences();

// Every sequence that stands for a key on the current curses terminal: what its terminfo
// entry names, then the common ones.
std::vector<KeyString> terminal_key_sequences();

}  // namespace hosts::terminal
