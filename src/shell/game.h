// The one game of a run: the main program owns it and hands it to the start-up, which
// hands it on to the rooms.
#pragma once

#include <cstdint>

#include "mouse/mouse.h"
#include "shell/room_directory.h"
#include "state/game_state.h"

namespace shell {

struct Game {
  explicit Game(const RoomDirectory& rooms) : rooms(rooms) {}

  const RoomDirectory& rooms;
  state::GameState state;
  std::int16_t menu_result = 0;
  std::uint8_t nothing_done = 1;
  mouse::MouseState mouse;  // the main program's own reading, for the start-up and the first group
};

}  // namespace shell
