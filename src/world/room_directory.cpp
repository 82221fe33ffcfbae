#include <array>

#include "shell/room_loop.h"
#include "world/rooms.h"

namespace world {

const shell::Room* first_group_room(text::Bytes key) {
  static const std::array<const shell::Room*, 8> rooms = {&street, &shop_front,          &ground_corridor,
                                                           &gym,    &canteen_corridor,    &aesthetics_corridor,
                                                           &upper_corridor, &canteen};
  for (const shell::Room* room : rooms)
    if (room->key == key) return room;
  return nullptr;
}

bool in_first_group(const shell::Room& room) { return first_group_room(room.key) == &room; }

namespace {

const std::array<const shell::Room*, 6>& second_group() {
  static const std::array<const shell::Room*, 6> rooms = {&cabinet, &shop,          &chemistry_lab,
                                                           &locker,  &aesthetics_classroom, &anteroom};
  return rooms;
}

}  // namespace

bool second_group_key(text::Bytes key) {
  for (const shell::Room* room : second_group())
    if (room->key == key) return true;
  return false;
}

void run_room_group(state::GameState& state, std::int16_t& menu_result, text::Bytes key) {
  const shell::Room* chosen = &cabinet;
  for (const shell::Room* room : second_group())
    if (room->key == key) {
      chosen = room;
      break;
    }
  shell::run_second_group_room(*chosen, state, menu_result);
}

}  // namespace world
