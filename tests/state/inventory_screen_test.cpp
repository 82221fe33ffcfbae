/*
 * Plays scripted mouse input against the inventory screen and judges it by the item left in the
 * hand and by screen dumps. A script's "screen" step saves the display under a name that the test
 * reads back once the run is over. Clicks on take or leave close the screen, so scripts end with
 * one of them; take puts the selected entry into the hand, which makes the hand show where the
 * selection stood.
 */
#include <gtest/gtest.h>

#include "game_states.h"
#include "machine_fixture.h"
#include "screen_text.h"
#include "state/inventory_screen.h"
#include "world/items.h"

namespace {

using state::GameState;
using state_tests::Dump;
using state_tests::text_at;
using testing_support::MachineFixture;

// Pointer cells inside each region.
const std::string leave = "click 40 15\n", take = "click 30 15\n", previous = "click 26 12\n",
                  next = "click 45 12\n", name_field = "click 20 9\n", look_area = "click 30 18\n";

using state_tests::with_items;

// The pictures must exist and the pointer must be reset and shown before the screen opens. The
// ending that f.run reports is dropped here, so a script that fails to close the screen shows up
// only in the caller's own checks.
void run_screen(MachineFixture& f, GameState& s) {
  for (const char* picture : {"inv2.obr", "bota.obr", "kopacky3.obr", "Guma.obr"}) state_tests::write_picture(f, picture);
  f.machine().mouse_reset();
  f.machine().mouse_show();
  f.run([&] { state::inventory_screen(s); });
}

// The 24 cells of the name display, as code-page bytes without the trailing blanks.
std::string shown_name(const std::string& cells) { return cells.substr(0, cells.find_last_not_of(' ') + 1); }

TEST(InventoryScreen, StepsThroughTheListWithWrapAroundAndTakes) {
  // The list has two entries, so the second next wraps from Kopačky to Stravenka and the previous
  // after it wraps back to Kopačky, which is then taken.
  MachineFixture f("screen 0\n" + next + "screen 1\n" + next + "screen 2\n" + previous + "screen 3\n" + take);
  GameState s = with_items({"Stravenka", "Kopačky"_k});
  run_screen(f, s);
  const std::string expected[] = {"Stravenka", "Kopačky", "Stravenka", "Kopačky"};
  for (int k = 0; k < 4; ++k) {
    const Dump dump(f.read_file(std::to_string(k)));
    // Offset 27 is column 28, the one whose attribute is checked below. The length is in bytes,
    // not cells: the č of Kopačky takes two in UTF-8.
    EXPECT_EQ(dump.row(10).substr(27, expected[k].size()), expected[k]) << k;
    EXPECT_EQ(dump.attribute(28, 10), 0x5A) << k;  // light green on magenta
    EXPECT_EQ(state_tests::picture_label(dump.row(13)), "inv2.obr") << k;
  }
  EXPECT_EQ(s.held_item(), "Kopačky"_k);
}

TEST(InventoryScreen, ShortListsKeepTheSelectionInTheList) {
  struct Case {
    std::initializer_list<text::Bytes> list;
    std::string clicks;
    text::Bytes held_after_take;
  };
  // Selection starts at the first entry. In the list of three, two steps back go Boty, Tricko,
  // Whisky, and four steps forward go Whisky, Tricko, Boty, Whisky. With an empty list a take
  // leaves the hand empty.
  const Case cases[] = {
      {{"Boty"}, next + next + previous, "Boty"},
      {{"Boty"}, previous, "Boty"},
      {{}, next + previous + previous, ""},
      {{"Boty", "Whisky", "Tricko"}, previous + previous, "Whisky"},
      {{"Boty", "Whisky", "Tricko"}, next + next + next + next, "Whisky"},
  };
  for (const Case& c : cases) {
    MachineFixture f(c.clicks + take);
    GameState s = with_items(c.list);
    run_screen(f, s);
    EXPECT_EQ(s.held_item(), c.held_after_take) << c.clicks;
    // Both sides lose their trailing blanks, so an empty hand matches a name display that is blank
    // in all 24 cells.
    EXPECT_EQ(shown_name(text_at(f, 28, 10, 24)), shown_name(std::string(c.held_after_take))) << c.clicks;
  }
}

TEST(InventoryScreen, OpeningEmptiesTheHandAndLeaveKeepsItEmpty) {
  MachineFixture f(leave);
  GameState s = with_items({"Boty"});
  s.held_item() = "Boty";
  run_screen(f, s);
  // Boty was in the hand and in the list. Opening clears only the hand, so leaving without a take
  // loses nothing from the list.
  EXPECT_TRUE(s.held_item().empty());
  EXPECT_EQ(s.slots[5], "Boty");
}

TEST(InventoryScreen, LookingShowsTheItemsPictureUntilAClickThenTheSameEntry) {
  for (const std::string& look : {name_field, look_area}) {
    // The right button closes the picture, although on the list itself it does nothing. The final
    // take proves that the selection is still on the second entry.
    MachineFixture f(next + look + "screen picture\nclick 60 3 right\nscreen back\n" + take);
    GameState s = with_items({"Stravenka", "Boty"});
    run_screen(f, s);
    EXPECT_EQ(state_tests::picture_label(Dump(f.read_file("picture")).row(13)), "bota.obr") << look;
    const Dump back(f.read_file("back"));
    EXPECT_EQ(state_tests::picture_label(back.row(13)), "inv2.obr") << look;
    EXPECT_EQ(back.row(10).substr(27, 4), "Boty") << look;
    EXPECT_EQ(s.held_item(), "Boty") << look;
  }
}

// Against the world's own item names, so the screen's table cannot drift from them.
TEST(InventoryScreen, EachItemHasItsPictureOrNone) {
  namespace items = world::items;
  // An empty picture name means there is nothing to show. The lower-case "boty" checks that case
  // matters, and the empty item is what an empty list has to offer.
  const std::pair<text::Bytes, text::Bytes> cases[] = {
      {items::whisky, "whisky.obr"},     {items::glasses, "skl.obr"},      {items::football_boots, "kopacky3.obr"},
      {items::condom, "guma.obr"},       {items::old_shoes, "bota.obr"},   {items::lunch_ticket, "strav.obr"},
      {items::invitation, "papir.obr"},  {items::tea, ""},                 {items::ferdys_keys, ""},
      {items::pin, ""},                  {items::remote_control, ""},      {items::tshirt, ""},
      {"boty", ""},                      {"", ""},
  };
  for (const auto& [item, picture] : cases) EXPECT_EQ(state::item_picture(item), picture) << item;
}

TEST(InventoryScreen, LookingAtAnItemWithoutAPictureStaysOnTheList) {
  // If the look waited for a click as it does with a picture, it would use up the take and the
  // hand would stay empty.
  MachineFixture f(look_area + "screen list\n" + take);
  GameState s = with_items({"Tricko"});
  run_screen(f, s);
  const Dump list(f.read_file("list"));
  EXPECT_EQ(state_tests::picture_label(list.row(13)), "inv2.obr");
  EXPECT_EQ(list.row(10).substr(27, 6), "Tricko");
  EXPECT_EQ(s.held_item(), "Tricko");  // the take after the look still acts
}

TEST(InventoryScreen, TheRightButtonDoesNothing) {
  MachineFixture f("click 30 15 right\nclick 40 15 right\nclick 45 12 right\nclick 20 9 right\nscreen still\n" +
                   take);
  GameState s = with_items({"Boty", "Whisky"});
  run_screen(f, s);
  // A take by the right button would also leave Boty in the hand, but it would close the screen
  // before this dump could be made, so both checks are needed.
  EXPECT_EQ(state_tests::picture_label(Dump(f.read_file("still")).row(13)), "inv2.obr");
  EXPECT_EQ(s.held_item(), "Boty");
}

TEST(InventoryScreen, APressHeldAcrossPreviousAndNextMovesOnce) {
  MachineFixture f("move 45 12\npress\nwait 300\nmove 26 12\nwait 300\nmove 45 12\nrelease\n" + take);
  GameState s = with_items({"Boty", "Whisky", "Tricko"});
  run_screen(f, s);
  EXPECT_EQ(s.held_item(), "Whisky");
}

// A press acts where it went down; dragged on and released elsewhere it triggers nothing more.
TEST(InventoryScreen, APressDraggedIntoAnotherRegionActsOnlyWhereItBegan) {
  const std::pair<const char*, text::Bytes> cases[] = {
      {"move 26 12\npress\nmove 45 12\nrelease\n", "Tricko"},  // previous, released on next
      {"move 26 12\npress\nmove 30 18\nrelease\n", "Tricko"},  // previous, released on the look area
      {"move 45 12\npress\nmove 20 9\nrelease\n", "Whisky"},   // next, released on the name field
  };
  // From Boty, previous wraps to Tricko and next goes to Whisky. Had the release on next acted as
  // well, the first drag would end back at Boty. The take that follows is a new press.
  for (const auto& [drag, held] : cases) {
    MachineFixture f(drag + take);
    GameState s = with_items({"Boty", "Whisky", "Tricko"});
    run_screen(f, s);
    EXPECT_EQ(s.held_item(), held) << drag;
  }
}

}  // namespace
