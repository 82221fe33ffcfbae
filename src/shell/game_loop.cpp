#include "shell/game_loop.h"

#include "pc/machine.h"
#include "shell/room_loop.h"
#include "shell/startup.h"
#include "state/menu_bar.h"
#include "text/catalogue.h"

namespace shell {

namespace {

// Runs first-group rooms as long as they jump to each other; each jump is returned here,
// so a game of any length keeps a flat stack.
[[noreturn]] void run_from(Game& game, Next next) {
  for (;;) {
    if (next.kind == Next::Kind::room) {
      next = run_first_group_room(*next.room, game);
      continue;
    }
    state::GameState& state = game.state;
    if (game.menu_result == state::menu_quit) quit_game();
    if (const Room* room = game.rooms.first_group_room(state.room_key())) {
      next = run_first_group_room(*room, game);
    } else if (game.rooms.second_group_room(state.room_key())) {
      const text::PString key = state.room_key();
      run_room_group(game.rooms, state, game.menu_result, key);
    } else {
      pc::Machine& m = pc::machine();
      m.write(text::translated("Nenalezena mistnost: "_k));
      m.write_line(state.room_key());
      m.say(pc::TextKind::window, text::concat(text::translated("Nenalezena mistnost: "_k), state.room_key()));
      m.read_key();
      quit_game();
    }
  }
}

}  // namespace

void enter_first_room(Game& game) { run_from(game, {Next::Kind::room, &game.rooms.first_room}); }

}  // namespace shell
