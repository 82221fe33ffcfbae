// The new game: seeded once per run, then the intro pictures and the street.
#pragma once

namespace shell {

void new_game();
void play_intro();

}  // namespace shell
