// The one place that knows the layout of the game's room tables.
#include "art/room_hotspots.h"

#include "world/rooms.h"

namespace art {

std::vector<std::vector<Area>> room_hotspots(std::string_view key) {
  const shell::RoomDirectory& rooms = world::rooms();
  const shell::Room* room = rooms.first_group_room(key);
  if (!room) room = rooms.second_group_room(key);
  std::vector<std::vector<Area>> areas;
  if (!room) return areas;
  for (const shell::Hotspot& hotspot : room->hotspots) {
    std::vector<Area>& rects = areas.emplace_back();
    for (const shell::Rect& r : hotspot.area.rects()) rects.push_back({r.left, r.top, r.right, r.bottom});
  }
  return areas;
}

}  // namespace art
