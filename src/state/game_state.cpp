/*
 * Keeps the flag string and the item list inside the slots. Items stay packed from slot 5, and
 * code that looks for the list's end relies on that.
 */
#include "state/game_state.h"

#include "pc/machine.h"

namespace state {

bool GameState::flag(int position) const {
  const text::PString& flags = flag_string();
  return position >= 1 && static_cast<std::size_t>(position) <= flags.size() && flags[position - 1] == 'A';
}

void GameState::set_flag(int position) {
  // Setting flag 3 in an empty string gives two blanks and an A. The position must be at least 1.
  text::PString& flags = flag_string();
  while (flags.size() < static_cast<std::size_t>(position)) flags.push_back(' ');
  flags[position - 1] = 'A';
}

void add_item(GameState& state, text::Bytes name) {
  int slot = first_item_slot;
  while (slot <= last_item_slot && !state.slots[slot].empty()) ++slot;
  pc::machine().delay(50);
  if (slot <= last_item_slot) state.slots[slot] = name;
}

bool has_item(const GameState& state, text::Bytes name) {
  bool found = false;
  for (int slot = first_item_slot; slot <= last_item_slot; ++slot)
    if (state.slots[slot] == name) found = true;
  return found;
}

void remove_item(GameState& state, text::Bytes name) {
  if (has_item(state, name)) {
    int k = first_item_slot;
    while (!(state.slots[k] == name)) ++k;
    // The last step copies slot 46 into slot 45, so slot 46 must stay empty for the list's end to
    // become free.
    for (int j = k; j <= last_item_slot; ++j) state.slots[j] = state.slots[j + 1];
  }
  if (state.held_item() == name) state.held_item().clear();
}

}  // namespace state
