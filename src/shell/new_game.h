// The new game: seeded once per run, then the intro pictures and the street.
#pragma once

#include "shell/game.h"

namespace shell {

// 35 blank story flags, the starting items in the list, the intro, the first room.
[[noreturn]] void new_game(Game& game);
// The four intro pictures, each waiting for a click or a key; Esc or the right button
// skips the rest.
// The menu result serves as the skip answer; the first room entry sets it back to 0.
void play_intro(std::int16_t& skip);

}  // namespace shell
