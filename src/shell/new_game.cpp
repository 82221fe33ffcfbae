/*
 * Resets the flags, adds the starting items, shows the opening pictures and enters the first room,
 * from which control does not come back, so all setting up must precede that call.
 */
#include "shell/new_game.h"

#include <array>

#include "screen/pictures.h"
#include "screen/text_screen.h"
#include "shell/game_loop.h"

namespace shell {

namespace {

constexpr std::array<text::Bytes, 4> intro_pictures = {"Lx.obr", "uvadi.obr", "vrbolan.obr", "pribeh4.obr"};
constexpr text::Bytes no_flags = "                                   ";
static_assert(no_flags.size() == state::flag_count);

}  // namespace

void new_game(Game& game) {
  state::GameState& state = game.state;
  state.flag_string() = no_flags;
  for (const text::Bytes item : game.rooms.starting_items) state::add_item(state, item);
  play_intro(game.menu_result);
  enter_first_room(game);
}

void play_intro(std::int16_t& skip) {
  for (std::size_t k = 0; k < intro_pictures.size(); ++k) {
    screen::show_picture(intro_pictures[k]);
    if (k == 0) screen::cursor_hide();
    mouse::wait_click(skip);
    // Tested after each wait, so a 1 drops the pictures that are left.
    if (skip == 1) return;
  }
}

}  // namespace shell
