// The terminal's input split into what each piece of it means: a character, a key that a
// sequence stands for, a mouse report (SGR `ESC [ < b ; x ; y M|m` or X10 `ESC [ M b x y`),
// or bytes that mean nothing to the game. Any bytes at all split cleanly: a sequence that
// is broken, too long or names nothing is dropped whole, and its length is bounded.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace hosts::terminal {

struct KeyString {
  std::string bytes;  // begins with Esc
  int key;            // the curses function key it stands for
};

struct MouseReport {
  int button;       // the button code in the SGR numbering (X10 sends it plus 32)
  int column, row;  // the cell, from 0, within what a terminal's 16-bit size can hold
  bool released;    // SGR's release form; X10 tells a release by its button code
};

struct InputPiece {
  enum class Kind { character, key, mouse, dropped, unfinished } kind;
  std::size_t length = 0;  // the bytes it takes; 0 when unfinished
  char32_t character = 0;
  int key = 0;
  MouseReport mouse{};
};

// The first piece of `bytes` (not empty). Unfinished while the bytes end inside something
// the rest of which may still come; with `at_end`, nothing more comes: a lone Esc is the
// Esc key, and anything else cut short is dropped.
InputPiece first_piece(std::string_view bytes, std::span<const KeyString> keys, bool at_end);

}  // namespace hosts::terminal
