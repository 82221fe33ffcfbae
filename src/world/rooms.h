// The school: fourteen rooms in two groups.
#pragma once

#include <cstdint>

#include "shell/room.h"
#include "state/game_state.h"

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

// The second group, run by run_room_group.
extern const shell::Room cabinet;           // "brokk"
extern const shell::Room shop;              // "v_duosu"
extern const shell::Room chemistry_lab;     // "chemie"
extern const shell::Room locker;            // "skrinka"
extern const shell::Room aesthetics_classroom;  // "zorgl"
extern const shell::Room anteroom;          // "tvk"

// The first-group room with exactly this key, or null.
const shell::Room* first_group_room(text::Bytes key);
// True for the eight rooms of the first group.
bool in_first_group(const shell::Room& room);
// True for the six keys of the second group.
bool second_group_key(text::Bytes key);

// Runs the second-group room named by `key` (any other key runs the cabinet) until it is
// left; the room writes its own key into slot 0 first.
void run_room_group(state::GameState& state, std::int16_t& menu_result, text::Bytes key);

}  // namespace world
