// The inventory screen: the only way to take an item in hand. It shows one carried item at
// a time; the player steps through the list, looks at an item's picture, takes the item or
// leaves with an empty hand.
#pragma once

#include "state/game_state.h"

namespace state {

// Opening the screen empties the hand; taking an item puts it there.
void inventory_screen(GameState& state);

// The close-up picture of an item, or empty when it has none.
text::Bytes item_picture(text::Bytes item);

}  // namespace state
