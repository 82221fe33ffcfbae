// The room loop's act test once the stay loop has ended: rule A acts only while the pointer
// is still inside at the press, A1 does not look at the pointer again.
#include <gtest/gtest.h>

#include <array>

#include "machine_fixture.h"
#include "shell/room.h"
#include "shell/room_loop.h"
#include "state/game_state.h"

namespace {

using testing_support::MachineFixture;

// A screen-image picture of dots.
std::string dotted_picture() {
  std::string image;
  for (int k = 0; k < 2000; ++k) image += ".\x1f";
  return image;
}

TEST(RoomLoop, ActRulesAtAPressReadWithThePointerOutside) {
  struct Case {
    shell::ActRule act;
    int press_column;  // the hotspot spans columns 10 to 20 of rows 5 to 10
    bool acts;
  };
  const Case cases[] = {
      {shell::ActRule::left_inside, 40, false},  // A: the pointer left with the press
      {shell::ActRule::left, 40, true},          // A1: the press alone decides
      {shell::ActRule::left_inside, 15, true},   // A: a press inside acts
  };
  for (const Case& c : cases) {
    // The pointer comes in; in one later reading it stands at the press column with the
    // left button down.
    MachineFixture f("move 15 7\nwait 100\nstep 0\nmove " + std::to_string(c.press_column) + " 7\npress\n");
    f.write_file("t.obr", dotted_picture());
    const std::array<shell::Hotspot, 1> hotspots = {{
        {.label = "Vec", .rects = {{{10, 5, 20, 10}}}, .act = c.act,
         .action = [](shell::RoomContext&) { return shell::Outcome::go_to("acted"); }},
    }};
    const shell::Room room = {.key = "test", .group = shell::Group::second, .picture = "t.obr", .hotspots = hotspots};
    state::GameState state;
    state.flag_string() = std::string(state::flag_count, ' ');
    std::int16_t menu_result = 0;
    const auto ending = f.run([&] {
      f.machine().mouse_reset();
      shell::run_second_group_room(room, state, menu_result);
    });
    // Without an act the room polls on until the script runs out.
    EXPECT_EQ(!ending, c.acts) << static_cast<int>(c.act) << " at column " << c.press_column;
    EXPECT_EQ(state.room_key().view() == "acted", c.acts) << static_cast<int>(c.act) << " at column " << c.press_column;
  }
}

}  // namespace
