/*
 * Checks the item list and the story flags of a game state. A test fills a state, often through
 * with_items, calls one operation and compares the slots afterwards. The additions run inside the
 * machine fixture because they pause through the machine, which its trace records; searching,
 * removing and flags need no machine.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_states.h"
#include "machine_fixture.h"
#include "state/game_state.h"

namespace {

using testing_support::MachineFixture;
using state::GameState;

using state_tests::with_items;

TEST(AddItem, AppendsAfterTheLastEntryWithAPauseEach) {
  MachineFixture f;
  GameState s = with_items({"Stravenka"});
  f.run([&] {
    state::add_item(s, "Kopačky"_k);
    state::add_item(s, "Kopačky"_k);  // no test for a name already there
  });
  EXPECT_EQ(s.slots[5], "Stravenka");
  EXPECT_EQ(s.slots[6], "Kopačky"_k);
  EXPECT_EQ(s.slots[7], "Kopačky"_k);
  EXPECT_TRUE(s.slots[8].empty());
  EXPECT_EQ(f.trace(), "delay 50\ndelay 50\n");
}

TEST(AddItem, AFullListRefusesTheItemAndLeavesTheSpareSlotsEmpty) {
  MachineFixture f;
  GameState s;
  for (int slot = state::first_item_slot; slot <= state::last_item_slot; ++slot) s.slots[slot] = "x";
  const GameState before = s;
  f.run([&] { state::add_item(s, "Boty"); });
  // Compares the whole state with the copy taken before the call, so an item written beyond slot
  // 45, or over the room key or the hand, would show too.
  for (int slot = 0; slot <= state::highest_slot; ++slot) EXPECT_EQ(s.slots[slot], before.slots[slot]) << slot;
  EXPECT_FALSE(state::has_item(s, "Boty"));
}

TEST(HasItem, ComparesExactlyAndLooksAtTheWholeList) {
  GameState s = with_items({"Boty"});
  s.slots[45] = "Whisky";  // after a gap: the scan does not stop at the first empty slot
  s.held_item() = "Tricko";
  EXPECT_TRUE(state::has_item(s, "Boty"));
  EXPECT_TRUE(state::has_item(s, "Whisky"));
  EXPECT_FALSE(state::has_item(s, "boty"));
  EXPECT_FALSE(state::has_item(s, "Kopacky"));
  EXPECT_FALSE(state::has_item(with_items({"Kopačky"_k}), "Kopacky"));
  EXPECT_FALSE(state::has_item(s, "Tricko"));  // the hand does not count
}

TEST(RemoveItem, DeletesTheFirstEntryKeepsTheListPackedAndEmptiesTheHand) {
  struct Case {
    const char* what;
    std::initializer_list<text::Bytes> list;
    text::Bytes held, removed;
    std::initializer_list<text::Bytes> list_after;
    text::Bytes held_after;
  };
  const Case cases[] = {
      {"middle entry", {"Stravenka", "Kopačky"_k, "Skleničky"_k}, "", "Kopačky"_k, {"Stravenka", "Skleničky"_k}, ""},
      {"held item", {"Stravenka", "Boty"}, "Boty", "Boty", {"Stravenka"}, ""},
      {"only in hand", {"Stravenka"}, "Boty", "Boty", {"Stravenka"}, ""},
      {"another in hand", {"Stravenka", "Boty"}, "Stravenka", "Boty", {"Stravenka"}, "Stravenka"},
      {"twice in the list", {"Boty", "Tricko", "Boty"}, "", "Boty", {"Tricko", "Boty"}, ""},
      {"not there", {"Stravenka"}, "", "Boty", {"Stravenka"}, ""},
  };
  for (const Case& c : cases) {
    GameState s = with_items(c.list);
    s.held_item() = c.held;
    state::remove_item(s, c.removed);
    const GameState expected = with_items(c.list_after);
    // Runs beyond the last item slot, so a stale copy at the tail would fail. With Boty, Tricko,
    // Boty in slots 5 to 7, Tricko moves to 5, the second Boty to 6, and 7 must be empty.
    for (int slot = state::first_item_slot; slot <= state::highest_slot; ++slot)
      EXPECT_EQ(s.slots[slot], expected.slots[slot]) << c.what << ", slot " << slot;
    EXPECT_EQ(s.held_item(), c.held_after) << c.what;
  }
}

// Every slot holds its own number, which makes the shift readable: "6" lands in slot 5, "45" in
// slot 44, and slot 45 must not keep a second "45".
TEST(RemoveItem, TheLastSlotOfAFullListEndsUpEmpty) {
  GameState s;
  for (int slot = state::first_item_slot; slot <= state::last_item_slot; ++slot)
    s.slots[slot] = std::to_string(slot);
  state::remove_item(s, "5");
  EXPECT_EQ(s.slots[5], "6");
  EXPECT_EQ(s.slots[44], "45");
  EXPECT_TRUE(s.slots[45].empty());
}

TEST(StoryFlags, AFlagIsItsOwnPositionOnly) {
  GameState s;
  s.flag_string() = std::string(state::flag_count, ' ');
  s.set_flag(4);
  EXPECT_TRUE(s.flag(4));
  EXPECT_FALSE(s.flag(3));
  EXPECT_FALSE(s.flag(5));
  // Flags count from 1: flag 4 is index 3, after three blanks, and 31 more complete the 35
  // positions.
  EXPECT_EQ(s.flag_string(), "   A" + std::string(31, ' '));
  s.flag_string()[0] = 'a';  // only a capital A counts
  EXPECT_FALSE(s.flag(1));
}

}  // namespace
