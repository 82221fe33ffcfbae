// The terminal's input split into what each piece of it means: a character, a key that a
// sequence stands for, a mouse report (SGR `ESC [ < b ; x ; y M|m` or X10 `ESC [ M b x y`),
// or bytes that mean nothing to the game. Any bytes at all split cleanly: a sequence that
// is broken, too long or names nothing is dropped whole. What is held of one is bounded: a
// control sequence longer than any report or key is dropped as it comes (`overlong`), and
// its rest after it (`rest_of_overlong`).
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
  enum class Kind { character, key, mouse, dropped, overlong, unfinished } kind;
  std::size_t length = 0;  // the bytes it takes; 0 when unfinished
  char32_t character = 0;
  int key = 0;
  MouseReport mouse{};
};

// The first piece of `bytes` (not empty). Unfinished while the bytes end inside something
// the rest of which may still come; with `at_end`, nothing more comes: a lone Esc is the
// Esc key, and anything else cut short is dropped.
InputPiece first_piece(std::string_view bytes, std::span<const KeyString> keys, bool at_end);

// How many of `bytes`, which follow an overlong piece, are still that sequence: its
// parameter and intermediate bytes, and its final byte if it is there. `ended` says
// whether its end is among them (its final byte, or a byte that breaks it off).
std::size_t rest_of_overlong(std::string_view bytes, bool& ended);

}  // namespace hosts::terminal
