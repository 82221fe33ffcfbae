#include "shell/new_game.h"

#include "mouse/mouse.h"
#include "shell/startup.h"

namespace shell {

// Until the game state and the rooms exist, the start-up ends with one click.
void new_game() {
  std::int16_t result = 0;
  mouse::wait_click(result);
  quit_game();
}

void play_intro() {}

}  // namespace shell
