/*
 * Lists the addresses of the rooms in two ordered groups and hands them out, with the street and
 * the items a game starts with, as one directory.
 */
#include <array>

#include "world/items.h"
#include "world/rooms.h"

namespace world {

namespace {

constexpr std::array<const shell::Room*, 8> first_group = {
    &street, &shop_front, &ground_corridor, &gym, &canteen_corridor, &aesthetics_corridor, &upper_corridor, &canteen};
constexpr std::array<const shell::Room*, 6> second_group = {&cabinet, &shop,  &chemistry_lab,
                                                            &locker,  &aesthetics_classroom, &anteroom};
constexpr std::array<text::Bytes, 2> starting_items = {items::lunch_ticket, items::football_boots};

}  // namespace

const shell::RoomDirectory& rooms() {
  // Built at the first call; later calls return the same object.
  static const shell::RoomDirectory directory = {street, first_group, second_group, starting_items};
  return directory;
}

}  // namespace world
