// Tab's targets in every room: each lies where the hotspot it stands for answers (the
// first existing hotspot in test order that holds it), off the menu bar, in reading order
// with the ways out last, and the bar's items follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "shell/room_targets.h"
#include "state/menu_bar.h"
#include "world/rooms.h"

namespace {

const shell::Hotspot* answering(const shell::Room& room, const state::GameState& state, pc::Cell c) {
  const mouse::MouseState at{static_cast<std::int16_t>(c.column), static_cast<std::int16_t>(c.row), 0};
  for (const shell::Hotspot& h : room.hotspots)
    if ((!h.exists || h.exists(state)) && h.contains(at)) return &h;
  return nullptr;
}

void check_room(const shell::Room& room) {
  const state::GameState state;
  shell::RoomTargets targets;
  const std::size_t count = shell::room_targets(room, state, targets).count;
  const std::size_t bar = state::menu_bar_targets().size();
  ASSERT_GE(count, bar);
  std::vector<const shell::Hotspot*> seen;
  for (std::size_t k = 0; k < count - bar; ++k) {
    const shell::Hotspot* h = answering(room, state, targets[k]);
    ASSERT_NE(h, nullptr) << "a target that no hotspot answers in " << room.key;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), h), 0) << "two targets for one hotspot in " << room.key;
    EXPECT_NE(targets[k].row, 24);
    if (!seen.empty()) {
      const auto order = [](const shell::Hotspot* h, pc::Cell c) { return std::tuple(h->way_out, c.row, c.column); };
      EXPECT_LT(order(seen.back(), targets[k - 1]), order(h, targets[k])) << "out of reading order in " << room.key;
    }
    seen.push_back(h);
  }
  for (std::size_t b = 0; b < bar; ++b) EXPECT_EQ(targets[count - bar + b], state::menu_bar_targets()[b]);
}

TEST(RoomTargets, EachLiesWhereItsHotspotAnswers) {
  for (const shell::Room* room : world::rooms().first_group) check_room(*room);
  for (const shell::Room* room : world::rooms().second_group) check_room(*room);
}

// A hotspot covered where its middle is by one tested before it still gets a cell of its
// own; one covered wholly gets none; one that does not exist now is skipped.
TEST(RoomTargets, AnOverlappedHotspotGetsACellOfItsOwn) {
  constexpr shell::Hotspot hotspots[] = {
      {.label = "big", .area = shell::Area({10, 5, 20, 10})},
      {.label = "gone", .area = shell::Area({30, 5, 31, 6}), .exists = [](const state::GameState&) { return false; }},
      {.label = "under", .area = shell::Area({12, 6, 22, 9})},
      {.label = "hidden", .area = shell::Area({11, 6, 12, 7})},
  };
  const shell::Room room{.key = "test", .hotspots = hotspots};
  shell::RoomTargets targets;
  const pc::TargetList list = shell::room_targets(room, state::GameState{}, targets, {11, 9});
  ASSERT_EQ(list.count, 2 + state::menu_bar_targets().size());
  EXPECT_EQ(targets[0], (pc::Cell{21, 6}));  // "under", the higher one, first
  EXPECT_EQ(targets[1], (pc::Cell{15, 7}));
  EXPECT_EQ(list.under_pointer, 1u);  // the pointer on "big", away from its cell
}

// The ways out come after the room's things, and Tab counts from the hotspot the pointer
// is on wherever in it the pointer stands; off every hotspot, from nothing.
TEST(RoomTargets, WaysOutComeLastAndTabCountsFromTheHotspotUnderThePointer) {
  constexpr shell::Hotspot hotspots[] = {
      {.label = "door", .area = shell::Area({0, 0, 0, 23}), .way_out = true},
      {.label = "lamp", .area = shell::Area({40, 2, 44, 4})},
      {.label = "desk", .area = shell::Area({10, 15, 30, 20})},
  };
  const shell::Room room{.key = "test", .hotspots = hotspots};
  shell::RoomTargets targets;
  struct Case {
    pc::Cell pointer;
    std::size_t under_pointer;
  } cases[] = {{{42, 3}, 0}, {{11, 16}, 1}, {{0, 2}, 2}, {{60, 10}, pc::TargetList::none}, {{42, 24}, pc::TargetList::none}};
  for (const Case& c : cases) {
    const pc::TargetList list = shell::room_targets(room, state::GameState{}, targets, c.pointer);
    EXPECT_EQ(targets[0], (pc::Cell{42, 3}));
    EXPECT_EQ(targets[1], (pc::Cell{20, 17}));
    EXPECT_EQ(targets[2], (pc::Cell{0, 11}));
    EXPECT_EQ(list.under_pointer, c.under_pointer) << c.pointer.column << "," << c.pointer.row;
  }
}

}  // namespace
