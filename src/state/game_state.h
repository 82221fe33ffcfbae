// The one record that holds a whole game: fifty byte strings. The room, the item in hand,
// the story flags and the carried items are all texts in it; there is no other game data.
#pragma once

#include <array>

#include "text/kstring.h"

namespace state {

inline constexpr int highest_slot = 49;
inline constexpr int room_key_slot = 0;
inline constexpr int held_item_slot = 1;
inline constexpr int flag_string_slot = 2;
inline constexpr int first_item_slot = 5;
inline constexpr int last_item_slot = 45;
inline constexpr int flag_count = 35;

struct GameState {
  std::array<text::PString, highest_slot + 1> slots;

  text::PString& room_key() { return slots[room_key_slot]; }
  text::PString& held_item() { return slots[held_item_slot]; }
  text::PString& flag_string() { return slots[flag_string_slot]; }
  const text::PString& room_key() const { return slots[room_key_slot]; }
  const text::PString& held_item() const { return slots[held_item_slot]; }
  const text::PString& flag_string() const { return slots[flag_string_slot]; }

  // Story flag p (1-based) has happened when its character is 'A'.
  bool flag(int position) const;
  void set_flag(int position);
};

// Appends the name to the inventory list after a 50-millisecond pause; a full list
// refuses it.
void add_item(GameState& state, text::Bytes name);
// True when the name stands anywhere in slots 5 to 45.
bool has_item(const GameState& state, text::Bytes name);
// Deletes the first entry of that name, keeping the list packed, and empties the hand if
// it held that name (also when the list did not have it).
void remove_item(GameState& state, text::Bytes name);

}  // namespace state
