// The rooms the engine runs, as the world hands them over: the engine names no room of its
// own, so the rooms depend on the engine and never the other way round.
#pragma once

#include <span>

#include "shell/room.h"
#include "text/kstring.h"

namespace shell {

struct RoomDirectory {
  const Room& first_room;  // where a new game begins
  // Rooms that jump to each other, in the order the game loop tests their keys; a quit at
  // the entry's menu halts the game.
  std::span<const Room* const> first_group;
  // Rooms whose every exit returns to the game loop; the first one also stands for any key
  // that names none of them.
  std::span<const Room* const> second_group;
  std::span<const text::Bytes> starting_items;  // what a new game carries

  // The first-group room with exactly this key, or null.
  const Room* first_group_room(text::Bytes key) const;
  // The second-group room with exactly this key, or null.
  const Room* second_group_room(text::Bytes key) const;
  bool in_first_group(const Room& room) const;
};

}  // namespace shell
