// Tab's targets in every room: each lies where the hotspot it stands for answers (the
// first existing hotspot in test order that holds it), off the menu bar, and the bar's
// items follow.
#include <gtest/gtest.h>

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
  const std::size_t count = shell::room_targets(room, state, targets);
  const std::size_t bar = state::menu_bar_targets().size();
  ASSERT_GE(count, bar);
  std::size_t k = 0;
  for (const shell::Hotspot& h : room.hotspots) {
    if (h.exists && !h.exists(state)) continue;
    if (k < count - bar && answering(room, state, targets[k]) == &h) {
      EXPECT_NE(targets[k].row, 24);
      ++k;
    }
  }
  EXPECT_EQ(k, count - bar) << "a target that no hotspot of its own answers in " << room.key;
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
  const std::size_t count = shell::room_targets(room, state::GameState{}, targets);
  ASSERT_EQ(count, 2 + state::menu_bar_targets().size());
  EXPECT_EQ(targets[0], (pc::Cell{15, 7}));
  EXPECT_EQ(targets[1], (pc::Cell{21, 6}));
}

}  // namespace
