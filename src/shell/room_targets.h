// Where Tab puts the pointer in a room: on each hotspot that exists now, in the order a
// reader scans the picture (rows top to bottom, then columns), the ways out after the
// room's things, then on the menu bar's items.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "pc/accessibility.h"
#include "shell/room.h"

namespace shell {

using RoomTargets = std::array<pc::Cell, pc::max_targets>;

// Fills `targets`. A hotspot's cell lies inside it, off the menu row and in no hotspot
// tested before it, so the hotspot itself answers there and the status line names it; a
// hotspot wholly covered by those before it has none. `under_pointer` is the target of the
// hotspot that answers at `pointer`.
pc::TargetList room_targets(const Room& room, const state::GameState& state, RoomTargets& targets,
                            pc::Cell pointer = {-1, -1});

// Publishes a room's targets to the machine on each pass of its loop, as a source the
// machine asks when a key wants them (they change with the state). A pass publishes again
// only when another screen (the menu bar, the inventory) published its own meanwhile.
class RoomTargetPublisher {
 public:
  void publish(const Room& room, const state::GameState& state);

 private:
  const Room* room_ = nullptr;
  std::uint64_t version_ = 0;  // the machine's targets when this last published them
};

}  // namespace shell
