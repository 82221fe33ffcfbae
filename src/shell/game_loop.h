// The game loop: where control goes whenever the chain of first-group rooms is broken. It
// enters the room named by the room key, or ends the game.
#pragma once

#include <cstdint>

#include "state/game_state.h"
#include "text/kstring.h"

namespace shell {

// The one game of the run, the menu result and the nothing-done flag, owned by the main
// program as the rooms share them.
state::GameState& game();
std::int16_t& menu_result();
std::uint8_t& nothing_done();

// Enters the street and plays from there until the game ends.
[[noreturn]] void enter_street();

// The game loop itself, first turn included.
[[noreturn]] void game_loop();

}  // namespace shell
