// The new game: seeded once per run, then the intro pictures and the street.
#pragma once

namespace shell {

// 35 blank story flags, "Stravenka" and "Kopačky" in the list, the intro, the street.
[[noreturn]] void new_game();
// The four intro pictures, each waiting for a click or a key; Esc or the right button
// skips the rest.
void play_intro();

}  // namespace shell
