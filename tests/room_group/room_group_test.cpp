// run_room_group: which room a key runs, and each room's own bottom-row rule.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "plain_pictures.h"
#include "state/game_state.h"
#include "text/kstring.h"
#include "shell/room_loop.h"
#include "world/rooms.h"

namespace {

using testing_support::MachineFixture;

constexpr const char* room_pictures[] = {"brokk.obr", "v_duosu3.obr", "che6.obr",
                                         "skrinka.obr", "zorgl.obr", "brok3.obr"};

void write_pictures(const MachineFixture& f) {
  for (const std::string name : room_pictures) f.write_file(name, testing_support::plain_picture(name));
}

struct GroupRun {
  std::optional<pc::Ending> ending;  // nullopt: run_room_group returned
  state::GameState state;
  std::int16_t menu_result = 7;
};

GroupRun run_group(MachineFixture& f, const std::string& key, const std::string& held = "") {
  write_pictures(f);
  GroupRun run;
  run.state.flag_string() = std::string(state::flag_count, ' ');
  run.state.slots[state::first_item_slot] = "Stravenka";
  run.state.slots[state::first_item_slot + 1] = "Kopačky"_k;  // the teacher is here
  run.state.held_item() = held;
  run.ending = f.run([&] {
    f.machine().mouse_reset();
    shell::run_room_group(world::rooms(), run.state, run.menu_result, key);
  });
  return run;
}

TEST(RunRoomGroup, KeysChooseRoomsAndAnyOtherRunsTheCabinet) {
  struct Case {
    const char* key;
    const char* picture;
    const char* stored_key;  // what the room writes into slot 0
  };
  const Case cases[] = {
      {"brokk", "brokk.obr", "brokk"},     {"v_duosu", "v_duosu3.obr", "v_duosu"},
      {"chemie", "che6.obr", "chemie"},    {"skrinka", "skrinka.obr", "skrinka"},
      {"zorgl", "zorgl.obr", "zorgl"},     {"tvk", "brok3.obr", "tvk"},
      {"nowhere", "brokk.obr", "brokk"},   {"", "brokk.obr", "brokk"},
      {"tv", "brokk.obr", "brokk"},        {"TVK", "brokk.obr", "brokk"},
      {"zacatek", "brokk.obr", "brokk"},
  };
  for (const Case& c : cases) {
    MachineFixture f("move 75 20\n");
    const GroupRun run = run_group(f, c.key);
    EXPECT_TRUE(run.ending) << c.key;  // the room still polls when the script runs out
    EXPECT_NE(f.row_text(13).find(c.picture), std::string::npos) << c.key;
    EXPECT_EQ(run.state.room_key().view(), std::string_view(c.stored_key)) << c.key;
    EXPECT_EQ(run.menu_result, 0) << c.key;
  }
}

// The bottom-row rules: whether a visit without a choice ends the room run, whether a
// press dragged onto "Load" reaches the menu (no release wait first), and whether the idle
// status is written after the menu showed a screen of its own.
TEST(RunRoomGroup, BottomRowRules) {
  struct Case {
    const char* key;
    bool returns_after_visit;
    bool press_reaches_menu;
    bool status_after_own_screen;
  };
  const Case cases[] = {
      {"v_duosu", true, true, true},  {"chemie", true, false, true}, {"tvk", true, false, false},
      {"skrinka", false, false, false}, {"brokk", false, false, false}, {"zorgl", false, true, true},
  };
  for (const Case& c : cases) {
    {
      MachineFixture f("move 40 24\nmove 75 20\n");
      const GroupRun run = run_group(f, c.key, "Tricko");
      EXPECT_EQ(!run.ending, c.returns_after_visit) << c.key;
      EXPECT_EQ(run.state.room_key().view(), std::string_view(c.key)) << c.key;
      EXPECT_EQ(run.menu_result, 0) << c.key;
    }
    {
      MachineFixture f("move 75 20\npress\nmove 3 24\nwait 200\nrelease\nmove 75 20\n");
      run_group(f, c.key);
      EXPECT_EQ(f.row_text(7).find("LOAD") != std::string::npos, c.press_reaches_menu) << c.key;
    }
    {
      MachineFixture f("move 3 24\nclick 3 24\nclick 30 17\n");
      const GroupRun run = run_group(f, c.key, "Tricko");
      EXPECT_FALSE(run.ending) << c.key;  // a screen of its own always ends the room run
      EXPECT_EQ(run.menu_result, 2) << c.key;
      EXPECT_EQ(f.row_text(25).find("Tricko & ") != std::string::npos, c.status_after_own_screen) << c.key;
    }
  }
}

}  // namespace
