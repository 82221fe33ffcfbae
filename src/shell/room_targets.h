// Where Tab puts the pointer in a room: on each hotspot that exists now, in the order the
// room tests them, then on the menu bar's items.
#pragma once

#include <array>
#include <span>

#include "pc/accessibility.h"
#include "shell/room.h"

namespace shell {

using RoomTargets = std::array<pc::Cell, pc::max_targets>;

// Fills `targets` and returns how many there are. A hotspot's cell lies inside it, off the
// menu row and in no hotspot tested before it, so the hotspot itself answers there and the
// status line names it; a hotspot wholly covered by those before it has none.
std::size_t room_targets(const Room& room, const state::GameState& state, RoomTargets& targets);

// Publishes them to the machine.
void publish_room_targets(const Room& room, const state::GameState& state);

}  // namespace shell
