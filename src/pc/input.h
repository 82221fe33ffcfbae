// What a host sends the machine: the pointer, the buttons and the keys, and what it may
// ask of it: the screen as it is now.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/accessibility.h"
#include "pc/frame.h"
#include "pc/keyboard.h"
#include "text/kstring.h"

namespace pc {

// Buttons as the driver's word: bit 0 left, bit 1 right, bit 2 middle.
enum Button : std::uint16_t { left_button = 1, right_button = 2, middle_button = 4 };

// What a host sees of the machine: where it sends its input, and the screen as it is now.
// Positions are absolute, in the driver's virtual pixels; a position off the screen is
// allowed (the pointer then rests at the edge, and a press there is no press). Keys come
// by name or as characters of text; the machine knows what DOS makes of them.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void pointer_moved(int x, int y) = 0;
  void pointer_at_cell(int column, int row) {
    pointer_moved(column * mouse_pixels_per_cell, row * mouse_pixels_per_cell);
  }
  virtual void buttons_changed(std::uint16_t buttons) = 0;
  virtual void key_pressed(Key key, unsigned modifiers) = 0;
  virtual void character_typed(char32_t c, unsigned modifiers) = 0;
  virtual Frame current_frame() const = 0;
  // A pad's button where the game reads keys alone (the save's name, a message that waits
  // for a key): a pad has no keys, so there its confirming button is Enter and its
  // cancelling one Esc. True when the game took it as that key; anywhere else it is nothing
  // beyond the pointer's action the pad sends with it.
  virtual bool key_from_pad(Key) { return false; }
  // The last lines the game said (labels, speech, windows, pictures), oldest first, in the
  // game's code page: what a player who missed them can read again.
  virtual std::vector<text::PString> last_texts() const { return {}; }
  // A line the host shows over the game (its help), read to the player as the game's texts
  // are (the transcript, speech), but not kept among the game's last texts.
  virtual void read_aloud(TextKind, text::Bytes) {}
};

}  // namespace pc
