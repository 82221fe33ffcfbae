// Game states for the state tests to start from.
#pragma once

#include <initializer_list>

#include "state/game_state.h"
#include "text/kstring.h"

namespace state_tests {

// A game whose bag holds `items`, in that order, and nothing else.
inline state::GameState with_items(std::initializer_list<text::Bytes> items) {
  state::GameState s;
  int slot = state::first_item_slot;
  for (text::Bytes item : items) s.slots[slot++] = item;
  return s;
}

}  // namespace state_tests
