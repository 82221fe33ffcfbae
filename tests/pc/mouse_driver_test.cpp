#include <gtest/gtest.h>

#include "pc/mouse_driver.h"

namespace {

pc::MouseDriver answering_driver() {
  pc::MouseDriver d;
  d.install();
  d.reset();
  return d;
}

TEST(MouseDriver, ShowNeverRaisesTheCounterAboveZero) {
  pc::MouseDriver d = answering_driver();
  EXPECT_FALSE(d.pointer_visible());  // reset hides it
  d.show();
  d.show();
  d.show();
  EXPECT_TRUE(d.pointer_visible());
  d.hide();
  EXPECT_FALSE(d.pointer_visible());
  d.hide();
  d.show();
  EXPECT_FALSE(d.pointer_visible());  // two hides need two shows
  d.show();
  EXPECT_TRUE(d.pointer_visible());
}

TEST(MouseDriver, LimitsClampThePointerWhenRead) {
  struct Case {
    int host_x, host_y, min_x, max_x, min_y, max_y, x, y;
  } cases[] = {
      {639, 199, 0, 639, 0, 199, 639, 199},
      {0, 0, 40, 40, 40, 40, 40, 40},        // pinned, as the start-up probe does
      {100, 192, 440, 448, 192, 192, 440, 192},  // the quit question's two cells: column 55
      {600, 192, 440, 448, 192, 192, 448, 192},  // ... and column 56
      {300, 100, 448, 440, 0, 199, 440, 100},    // limits given the wrong way round
  };
  for (const Case& c : cases) {
    pc::MouseDriver d = answering_driver();
    d.host_moved(c.host_x, c.host_y);
    d.set_horizontal_limits(c.min_x, c.max_x);
    d.set_vertical_limits(c.min_y, c.max_y);
    const auto r = d.read();
    EXPECT_EQ(r.cx, c.x);
    EXPECT_EQ(r.dx, c.y);
  }
}

TEST(MouseDriver, ResetRestoresTheWholeScreenAndHides) {
  pc::MouseDriver d = answering_driver();
  d.show();
  d.set_horizontal_limits(40, 40);
  d.host_moved(639, 199);
  d.reset();
  EXPECT_EQ(d.read().cx, 639);
  EXPECT_EQ(d.hide_counter(), -1);
}

TEST(MouseDriver, EveryButtonChangeIsReadInOrder) {
  pc::MouseDriver d = answering_driver();
  d.host_buttons(1);
  d.host_buttons(0);  // press and release before the game reads
  d.host_buttons(2);
  EXPECT_EQ(d.read().bx, 1);
  EXPECT_EQ(d.read().bx, 0);
  EXPECT_EQ(d.read().bx, 2);
  EXPECT_EQ(d.read().bx, 2);  // held
}

TEST(MouseDriver, AnAbsentDriverAnswersNothingPlausible) {
  pc::MouseDriver d;
  d.reset();
  d.show();
  const auto r = d.read();
  EXPECT_GT(r.cx >> 3, 79);
  EXPECT_FALSE(d.pointer_visible());
}

}  // namespace
