// The game loop: where control goes whenever the chain of first-group rooms is broken. It
// enters the room named by the room key, or ends the game.
#pragma once

#include "shell/game.h"

namespace shell {

// Enters the directory's first room and plays from there until the game ends.
[[noreturn]] void enter_first_room(Game& game);

}  // namespace shell
