/*
 * Finds rooms by exact key in the directory's two lists; an unknown key gives null.
 */
#include "shell/room_directory.h"

namespace shell {

namespace {

const Room* find(std::span<const Room* const> rooms, text::Bytes key) {
  for (const Room* room : rooms)
    if (room->key == key) return room;
  return nullptr;
}

}  // namespace

const Room* RoomDirectory::first_group_room(text::Bytes key) const { return find(first_group, key); }
const Room* RoomDirectory::second_group_room(text::Bytes key) const { return find(second_group, key); }
// Compares addresses: a different room with a listed key does not count.
bool RoomDirectory::in_first_group(const Room& room) const { return first_group_room(room.key) == &room; }

}  // namespace shell
