// The one place that knows the layout of the game's room tables.
#include "art/room_hotspots.h"

#include <array>

#include "world/rooms.h"

namespace art {

std::vector<std::vector<Area>> room_hotspots(std::string_view key) {
  static const std::array<const shell::Room*, 14> rooms = {
      &world::street,  &world::shop_front, &world::ground_corridor, &world::gym,
      &world::canteen_corridor, &world::aesthetics_corridor, &world::upper_corridor,
      &world::canteen, &world::cabinet, &world::shop, &world::chemistry_lab,
      &world::locker,  &world::aesthetics_classroom, &world::anteroom};
  std::vector<std::vector<Area>> areas;
  for (const shell::Room* room : rooms) {
    if (room->key != key) continue;
    for (const shell::Hotspot& hotspot : room->hotspots) {
      std::vector<Area>& rects = areas.emplace_back();
      for (int k = 0; k < hotspot.rect_count; ++k) {
        const shell::Rect& r = hotspot.rects[k];
        rects.push_back({r.left, r.top, r.right, r.bottom});
      }
    }
  }
  return areas;
}

}  // namespace art
