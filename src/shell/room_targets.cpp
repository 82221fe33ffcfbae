/*
 * Works out the cells that keyboard stops use in a room and hands them to the machine.
 * room_targets finds a cell for each hotspot through the same first-match rule that the room's
 * hotspot list follows, sorts the cells, and adds the menu bar's. RoomTargetPublisher registers
 * this as a callback, so the cells are computed from the state at the moment they are asked for.
 */
#include "shell/room_targets.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "pc/machine.h"
#include "state/menu_bar.h"

namespace shell {

namespace {

constexpr int menu_row = 24;

bool exists(const Hotspot& h, const state::GameState& state) { return !h.exists || h.exists(state); }

// The hotspot that answers at a cell off the menu row: the first existing one holding it.
const Hotspot* answering_at(const Room& room, const state::GameState& state, pc::Cell cell) {
  // A made-up reading with no button down, so that contains can be asked about any cell.
  const mouse::MouseState at{static_cast<std::int16_t>(cell.column), static_cast<std::int16_t>(cell.row), 0};
  if (at.row == menu_row) return nullptr;
  for (const Hotspot& h : room.hotspots)
    if (exists(h, state) && h.contains(at)) return &h;
  return nullptr;
}

// The middle of one of its rectangles if that answers, else the first cell that does.
std::optional<pc::Cell> target_of(const Room& room, const Hotspot& h, const state::GameState& state) {
  // Compares addresses, so h must be an element of room.hotspots itself and not a copy.
  const auto answers = [&](pc::Cell c) { return answering_at(room, state, c) == &h; };
  for (const Rect& r : h.area.rects())
    if (const pc::Cell middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; answers(middle)) return middle;
  for (const Rect& r : h.area.rects())
    for (int row = r.top; row <= r.bottom; ++row)
      for (int column = r.left; column <= r.right; ++column)
        if (answers({column, row})) return pc::Cell{column, row};
  return std::nullopt;
}

}  // namespace

pc::TargetList room_targets(const Room& room, const state::GameState& state, RoomTargets& targets, pc::Cell pointer) {
  struct Stop {
    const Hotspot* hotspot;
    pc::Cell cell;
  };
  std::array<Stop, pc::max_targets> stops;
  std::size_t count = 0;
  for (const Hotspot& h : room.hotspots)
    if (exists(h, state) && count < stops.size())
      if (const auto cell = target_of(room, h, state)) stops[count++] = {&h, *cell};
  // Only hotspot stops are sorted; the menu cells are added afterwards and so stay last. Indexes
  // into the list are valid only from here on.
  std::stable_sort(stops.begin(), stops.begin() + count, [](const Stop& a, const Stop& b) {
    return std::tuple(a.hotspot->way_out, a.cell.row, a.cell.column) <
           std::tuple(b.hotspot->way_out, b.cell.row, b.cell.column);
  });
  pc::TargetList list;
  const Hotspot* under_pointer = answering_at(room, state, pointer);
  for (std::size_t k = 0; k < count; ++k) {
    if (stops[k].hotspot == under_pointer) list.under_pointer = k;
    targets[k] = stops[k].cell;
  }
  // Menu cells fill whatever room is left; with the array full they are dropped.
  for (const pc::Cell& c : state::menu_bar_targets())
    if (count < targets.size()) targets[count++] = c;
  list.count = count;
  return list;
}

void RoomTargetPublisher::publish(const Room& room, const state::GameState& state) {
  pc::Machine& machine = pc::machine();
  if (room_ == &room && version_ == machine.targets_version()) return;
  // The source keeps references to room and state, so both must outlive its registration.
  machine.set_target_source([&room, &state](std::span<pc::Cell, pc::max_targets> into, pc::Cell pointer) {
    RoomTargets targets;
    const pc::TargetList list = room_targets(room, state, targets, pointer);
    std::copy_n(targets.begin(), list.count, into.begin());
    return list;
  });
  machine.set_shortcuts(state::menu_bar_shortcuts());
  room_ = &room;
  // Read after publishing, so this object's own change does not look like another screen's on the
  // next pass.
  version_ = machine.targets_version();
}

}  // namespace shell
