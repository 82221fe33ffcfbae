// Save and Load from the menu bar: a dialog lists the ten positions with their names, the
// player picks one with any button or cancels. Save asks for a name and writes the file;
// Load replaces the whole game with a checked file, or reports a damaged one.
#pragma once

#include "state/game_state.h"

namespace state {

void save_game(const GameState& state);
void load_game(GameState& state);

// Removes what saves cut short by a kill left behind; the game does this when it starts.
void remove_unfinished_saves();

}  // namespace state
