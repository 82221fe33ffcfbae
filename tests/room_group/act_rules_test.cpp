// The room loop's act test once the stay loop has ended: rule A acts only while the pointer
// is still inside at the press, A1 does not look at the pointer again.
#include <gtest/gtest.h>

#include "shell/room.h"
#include "shell/room_loop.h"

namespace {

using shell::ActRule;

TEST(RoomLoop, ActRulesAtTheReadingThatEndsTheStay) {
  struct Case {
    ActRule act;
    int column;  // the hotspot spans columns 10 to 20 of rows 5 to 10
    std::int16_t buttons;
    bool acts;
  };
  const Case cases[] = {
      {ActRule::left_inside, 40, mouse::left_button, false},  // A: the pointer left with the press
      {ActRule::left, 40, mouse::left_button, true},          // A1: the press alone decides
      {ActRule::left_inside, 15, mouse::left_button, true},
      {ActRule::left_inside, 15, mouse::right_button, false},
      {ActRule::left, 15, 3, false},                          // both buttons are not the left alone
      {ActRule::any_button, 40, mouse::right_button, true},
      {ActRule::any_button, 15, 0, false},
  };
  for (const Case& c : cases) {
    shell::Hotspot h{.label = "Vec", .area = {{10, 5, 20, 10}}, .act = c.act};
    mouse::MouseState m;
    m.column = c.column;
    m.row = 7;
    m.buttons = c.buttons;
    EXPECT_EQ(shell::hotspot_acts(h, m), c.acts)
        << "rule " << static_cast<int>(c.act) << " at column " << c.column << ", buttons " << c.buttons;
  }
}

}  // namespace
