// The room loop: the entry that draws a room, then passes that read the mouse, keep the
// status line, open the menu bar, run the hotspots in their order, answer pointless clicks
// with a refusal line and empty the hand on a right click.
#pragma once

#include <cstdint>

#include "shell/game.h"
#include "shell/room.h"

namespace shell {

// Where control goes when a room of the first group is left.
struct Next {
  enum class Kind { room, game_loop } kind;
  const Room* room = nullptr;  // the first-group room to enter
};

// Runs a room of the first group on the main program's mouse copy until it is left.
Next run_first_group_room(const Room& room, Game& game);

// Runs a room of the second group on a mouse copy of its own; returns when it is left.
void run_second_group_room(const Room& room, state::GameState& state, std::int16_t& menu_result);

// Runs the second-group room named by `key` (any other key runs the directory's first
// second-group room) until it is left; the room writes its own key into slot 0 first.
void run_room_group(const RoomDirectory& rooms, state::GameState& state, std::int16_t& menu_result,
                    text::Bytes key);

// Whether a hotspot acts on the reading that ended its stay loop, as its act rule says.
bool hotspot_acts(const Hotspot& h, const mouse::MouseState& m);

// The held item followed by " & ".
text::PString idle_status(const state::GameState& state);
// 48 blanks, then the idle status.
void restore_status(const state::GameState& state);

}  // namespace shell
