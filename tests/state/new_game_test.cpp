/*
 * Checks the intro pictures and the start of a new game. Small labelled pictures stand in the
 * fixture's directory, and the label on row 13 tells how far the sequence got when the script
 * ended. The second test checks the order as well: the state is filled first, then the intro runs,
 * then the first room.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "screen_text.h"
#include "shell/new_game.h"
#include "world/rooms.h"

namespace {

using state_tests::Dump;
using testing_support::MachineFixture;

void write_intro(const MachineFixture& f) {
  for (const char* picture : {"Lx.obr", "uvadi.obr", "vrbolan.obr", "pribeh4.obr", "budova4.obr"})
    state_tests::write_picture(f, picture);
}

std::string shown_picture(const MachineFixture& f) { return state_tests::picture_label(f.row_text(13)); }

TEST(Intro, EscOrTheRightButtonAloneSkipsTheRest) {
  struct Case {
    const char* script;
    const char* last_picture;
    bool ended;  // the intro returned before the script ran out
  };
  // ENTER moves on by one picture and ESC then ends at the second. Both buttons, a letter and a
  // function key also move on by one each, which leads to the fourth picture, where the middle
  // button ends the intro.
  const Case cases[] = {
      {"key ESC\n", "Lx.obr", true},
      {"click 3 3 right\n", "Lx.obr", true},
      {"key ENTER\nkey ESC\n", "uvadi.obr", true},
      {"click 3 3\nclick 3 3\nclick 3 3 right\n", "vrbolan.obr", true},
      {"click 3 3 both\nkey a\nkey F1\nclick 3 3 middle\n", "pribeh4.obr", true},
      {"press\nwait 500\nrelease\n", "uvadi.obr", false},  // one press, one picture
      {"press right\nwait 500\nrelease\nclick 3 3\n", "Lx.obr", true},
  };
  for (const Case& c : cases) {
    MachineFixture f(c.script);
    write_intro(f);
    f.machine().mouse_reset();
    // Stays false when the script runs out while the intro still waits for input, as after the
    // single long press.
    bool returned = false;
    std::int16_t skip = 0;
    f.run([&] {
      shell::play_intro(skip);
      returned = true;
    });
    EXPECT_EQ(returned, c.ended) << c.script;
    EXPECT_EQ(shown_picture(f), c.last_picture) << c.script;
    EXPECT_FALSE(f.frame().cursor_visible()) << c.script;  // hidden after the first picture
  }
}

TEST(NewGame, SeedsTheGameThenThePicturesThenTheStreet) {
  MachineFixture f("key ESC\nwait 300\nscreen street\n");  // the key arrives during the pauses
  write_intro(f);
  f.machine().mouse_reset();
  shell::Game game(world::rooms());
  f.run([&] { shell::new_game(game); });
  const state::GameState& s = game.state;
  EXPECT_EQ(s.flag_string(), std::string(35, ' '));
  EXPECT_EQ(s.slots[5], "Stravenka");
  EXPECT_EQ(s.slots[6], "Kopačky"_k);
  EXPECT_TRUE(s.slots[7].empty());
  EXPECT_TRUE(s.held_item().empty());
  EXPECT_EQ(s.room_key(), "zacatek");
  // Each trace line has nine characters with its line end, so the first 18 are exactly the two
  // pauses of adding two items. A picture loaded earlier would put something else there.
  EXPECT_EQ(f.trace().substr(0, 18), "delay 50\ndelay 50\n");  // both items before the first picture
  EXPECT_NE(f.trace().find("exec csvga.com \" /f:4\""), std::string::npos);
  const Dump street(f.read_file("street"));
  EXPECT_EQ(state_tests::picture_label(street.row(13)), "budova4.obr");
}

}  // namespace
