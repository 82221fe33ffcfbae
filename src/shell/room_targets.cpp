#include "shell/room_targets.h"

#include <algorithm>

#include <optional>

#include "pc/machine.h"
#include "state/menu_bar.h"

namespace shell {

namespace {

constexpr int menu_row = 24;

bool exists(const Hotspot& h, const state::GameState& state) { return !h.exists || h.exists(state); }

bool answers_at(const Room& room, const Hotspot& h, const state::GameState& state, mouse::MouseState at) {
  if (at.row == menu_row || !h.contains(at)) return false;
  for (const Hotspot& earlier : room.hotspots) {
    if (&earlier == &h) return true;
    if (exists(earlier, state) && earlier.contains(at)) return false;
  }
  return false;
}

// The middle of one of its rectangles if that answers, else the first cell that does.
std::optional<pc::Cell> target_of(const Room& room, const Hotspot& h, const state::GameState& state) {
  const auto at = [](int column, int row) {
    return mouse::MouseState{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), 0};
  };
  for (const Rect& r : h.area.rects())
    if (answers_at(room, h, state, at((r.left + r.right) / 2, (r.top + r.bottom) / 2)))
      return pc::Cell{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  for (const Rect& r : h.area.rects())
    for (int row = r.top; row <= r.bottom; ++row)
      for (int column = r.left; column <= r.right; ++column)
        if (answers_at(room, h, state, at(column, row))) return pc::Cell{column, row};
  return std::nullopt;
}

}  // namespace

std::size_t room_targets(const Room& room, const state::GameState& state, RoomTargets& targets) {
  std::size_t count = 0;
  const auto add = [&](pc::Cell c) {
    if (count < targets.size()) targets[count++] = c;
  };
  for (const Hotspot& h : room.hotspots)
    if (exists(h, state))
      if (const auto cell = target_of(room, h, state)) add(*cell);
  for (const pc::Cell& c : state::menu_bar_targets()) add(c);
  return count;
}

void RoomTargetPublisher::publish(const Room& room, const state::GameState& state) {
  pc::Machine& machine = pc::machine();
  if (room_ == &room && version_ == machine.targets_version()) return;
  machine.set_target_source([&room, &state](std::span<pc::Cell, pc::max_targets> into) {
    RoomTargets targets;
    const std::size_t count = room_targets(room, state, targets);
    std::copy_n(targets.begin(), count, into.begin());
    return count;
  });
  machine.set_shortcuts(state::menu_bar_shortcuts());
  room_ = &room;
  version_ = machine.targets_version();
}

}  // namespace shell
