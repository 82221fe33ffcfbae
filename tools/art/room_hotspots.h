// The hotspot rectangles of a room, read from the game's own room tables.
#pragma once

#include <string_view>
#include <vector>

namespace art {

// An inclusive range of mouse cells (0-based columns and rows).
struct Area {
  int left, top, right, bottom;
};

// Every rectangle of every hotspot of the room with `key`, grouped by hotspot in the
// room's test order (whatever the game state, so conditional ones are there too).
// Empty for a key no room has.
std::vector<std::vector<Area>> room_hotspots(std::string_view key);

}  // namespace art
