#include "shell/game_loop.h"

#include "pc/machine.h"
#include "shell/room_loop.h"
#include "shell/startup.h"
#include "state/menu_bar.h"
#include "world/rooms.h"

namespace shell {

namespace {

state::GameState the_game;
std::int16_t the_menu_result = 0;
std::uint8_t the_nothing_done = 1;

// Runs first-group rooms as long as they jump to each other; each jump is returned here,
// so a game of any length keeps a flat stack.
[[noreturn]] void run_from(Next next) {
  for (;;) {
    if (next.kind == Next::Kind::room) {
      next = run_first_group_room(*next.room);
      continue;
    }
    state::GameState& state = the_game;
    if (the_menu_result == state::menu_quit) quit_game();
    if (const Room* room = world::first_group_room(state.room_key())) {
      next = run_first_group_room(*room);
    } else if (world::second_group_key(state.room_key())) {
      const text::PString key = state.room_key();
      world::run_room_group(state, the_menu_result, key);
    } else {
      pc::Machine& m = pc::machine();
      m.write("Nenalezena mistnost: ");
      m.write_line(state.room_key());
      m.read_key();
      quit_game();
    }
  }
}

}  // namespace

state::GameState& game() { return the_game; }
std::int16_t& menu_result() { return the_menu_result; }
std::uint8_t& nothing_done() { return the_nothing_done; }

void enter_street() { run_from({Next::Kind::room, &world::street}); }
void game_loop() { run_from({Next::Kind::game_loop}); }

}  // namespace shell
