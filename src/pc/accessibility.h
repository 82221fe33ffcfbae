// What the game tells the platform beyond the screen, for players without a mouse or
// without sight: the cells the keyboard's Tab can put the pointer on, and every text the
// game shows, as it shows it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/kstring.h"

namespace pc {

// A pointer cell: 0-based column 0..79 and row 0..24.
struct Cell {
  int column = 0, row = 0;
  bool operator==(const Cell&) const = default;
};

// The most targets a screen publishes; more are not reachable by Tab.
inline constexpr std::size_t max_targets = 48;

// Targets worked out when a key asks for them: how many, and which stands for what the
// pointer is on (`none` when it is on nothing that has one), so that Tab counts from there.
struct TargetList {
  static constexpr std::size_t none = max_targets;
  std::size_t count = 0;
  std::size_t under_pointer = none;
};

// A letter that clicks a cell at once, for what a player reaches often (a menu item): it
// puts the pointer there and clicks, as Tab and Enter would after many presses.
struct Shortcut {
  char key = 0;  // a lowercase ASCII letter; the capital works too
  Cell cell;
};
inline constexpr std::size_t max_shortcuts = 8;

// How many of the lines the game said the machine keeps for a player to read again.
inline constexpr std::size_t kept_texts = 20;

// What a text line is, so that a listener can treat labels as a screen reader does.
enum class TextKind : std::uint8_t {
  label,     // the status line names what the pointer is on
  speech,    // a speech window's title and line
  window,    // an error window or a dialog's title and message
  picture,   // what a picture that was shown shows (its file name when the game has no words)
  question,  // the menu bar asks
  cue,       // said, never shown: the game waits for a click to go on
};

// How a written record of the texts marks a line of `kind`, so that a reader tells what a
// picture shows from what is written on the screen.
constexpr text::Bytes transcript_mark(TextKind kind) {
  return kind == TextKind::picture ? "Obrázek: "_k : text::Bytes();
}

// Receives the game's texts as they appear, in the game's code page.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void text_shown(TextKind kind, text::Bytes line) = 0;
};

}  // namespace pc
