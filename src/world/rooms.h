// The school: fourteen rooms in two groups.
#pragma once

#include <cstdint>

#include "shell/room.h"
#include "shell/room_directory.h"

namespace world {

// The first group, in the order the game loop tests their keys.
extern const shell::Room street;            // "zacatek"
extern const shell::Room shop_front;        // "pred_duosem"
extern const shell::Room ground_corridor;   // "chodba"
extern const shell::Room gym;               // "telocvicna"
extern const shell::Room canteen_corridor;  // "ch_j"
extern const shell::Room aesthetics_corridor;  // "cho_est"
extern const shell::Room upper_corridor;    // "h_pat_st"
extern const shell::Room canteen;           // "kuch"

// The second group, whose every exit returns to the game loop.
extern const shell::Room cabinet;           // "brokk"
extern const shell::Room shop;              // "v_duosu"
extern const shell::Room chemistry_lab;     // "chemie"
extern const shell::Room locker;            // "skrinka"
extern const shell::Room aesthetics_classroom;  // "zorgl"
extern const shell::Room anteroom;          // "tvk"

// Every room, for the engine: the street first, then the two groups.
const shell::RoomDirectory& rooms();

}  // namespace world
