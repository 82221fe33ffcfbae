// Some actions draw the menu bar again after their last line only to redraw the bottom row.
// When that last line is closed with a click on "Konec" and the question is answered Yes,
// the game must still end, not hang in a bar it can never leave.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "school_run.h"
#include "state/save_file.h"

namespace {



struct Case {
  const char* place;
  text::Bytes room;       // empty: the street of a new game
  text::Bytes held;
  int flag;               // a story flag already set (0: none)
  const char* to_last_line;  // script from the room to the last line on screen
};

// The closing click on "Konec", "Konec" chosen, then Yes (the confined pointer's left cell).
constexpr const char* quit_on_the_last_line = "click 74 24\nclick 74 24\nmove 10 24\nclick 10 24\n";

const Case cases[] = {
    {"street signpost", {}, {}, 0, "move 72 13\nclick 71 14\n"},
    {"salesman", "v_duosu", "Stravenka", 0,
     "click 42 10\nclick 42 10\nclick 42 10\nclick 42 10\nclick 42 10\nclick 42 10\nclick 42 10\nclick 42 10\n"},
    {"lab remark", "chemie", {}, 0, "click 40 5\n"},
    {"Zorgl's story", "zorgl", {}, 15,
     "click 40 12\nclick 40 12\nclick 40 12\nclick 40 12\nclick 40 12\nclick 40 12\n"
     "click 40 12\nclick 40 12\nclick 40 12\nclick 40 12\nclick 40 12\n"},
    {"Zorgl's reminder", "zorgl", {}, 15,
     "click 40 12\nclick 40 12\nclick 40 12\nclick 40 12\nclick 40 12\nclick 40 12\n"
     "click 40 12\nclick 40 12\nclick 40 12\nclick 40 12\nclick 40 12\nclick 75 12\n"
     "click 40 12\nclick 40 12\n"},
    {"boots handed over", "tvk", "Kopačky"_k, 0, "click 30 5\nclick 30 5\n"},
};

void write_save(const world_tests::GameDir& dir, const Case& c) {
  state::GameState game;
  game.room_key() = c.room;
  game.held_item() = c.held;
  game.flag_string() = text::PString(std::string(state::flag_count, ' '));
  if (c.flag) game.set_flag(c.flag);
  game.slots[state::first_item_slot] = "Stravenka";
  game.slots[state::first_item_slot + 1] = "Kopačky"_k;
  std::ofstream(dir.path() / "vrbol1.sav", std::ios::binary) << state::encode_save("case", game);
}

TEST(QuitInRedraw, YesOnTheRedrawnBarEndsTheGame) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const world_tests::GameDir dir;
    std::string script = "click 40 12 right\n";  // the intro skipped: the street
    if (!c.room.empty()) {
      write_save(dir, c);
      script += "move 2 24\nclick 2 24\nclick 30 7\n";  // Load, position 1
    }
    script += c.to_last_line;
    script += quit_on_the_last_line;
    std::istringstream in(script);
    hosts::HeadlessHost host(replay::parse_replay_script(in), pc::PointingDevice::driver);
    EXPECT_EQ(world_tests::play_new_game(host, dir), pc::Ending::quit);
  }
}

}  // namespace
