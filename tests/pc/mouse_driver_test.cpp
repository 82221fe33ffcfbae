#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "pc/mouse_driver.h"

namespace {

// Reads until the driver has delivered everything queued and has nothing left to hold back.
pc::MouseDriver::Registers settled(pc::MouseDriver& d) {
  pc::MouseDriver::Registers r = d.read();
  for (int k = 1; k < pc::MouseDriver::shortest_click_readings; ++k) r = d.read();
  return r;
}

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

// The quit question holds the pointer on two cells; the player clicks with the mouse where
// it was before, and the limits widen again.
TEST(MouseDriver, AClickIsMadeWhereTheLimitsHoldThePointerAndItStaysThere) {
  pc::MouseDriver d = answering_driver();
  d.host_moved(600, 192);
  d.set_horizontal_limits(440, 448);
  EXPECT_EQ(settled(d).cx, 448);
  d.host_moved(600, 192);  // a button report names the same place
  d.host_buttons(1);
  EXPECT_EQ(settled(d).bx, 1);
  d.set_horizontal_limits(0, 639);
  d.host_moved(600, 192);
  d.host_buttons(0);
  const auto released = settled(d);
  EXPECT_EQ(released.bx, 0);
  EXPECT_EQ(released.cx, 448);  // not back under the button
  EXPECT_EQ(d.pointer_x(), 448);
  d.host_moved(300, 100);  // the mouse moves: the pointer follows
  EXPECT_EQ(settled(d).cx, 300);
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
  EXPECT_EQ(settled(d).bx, 1);
  EXPECT_EQ(settled(d).bx, 0);
  EXPECT_EQ(settled(d).bx, 2);
  EXPECT_EQ(settled(d).bx, 2);  // held
}

TEST(MouseDriver, AChangeStaysForTheShortestClicksReadingsBeforeTheNext) {
  constexpr int shortest = pc::MouseDriver::shortest_click_readings;
  pc::MouseDriver d = answering_driver();
  d.host_buttons(1);
  d.host_buttons(0);  // press and release in one report
  for (int k = 0; k < shortest; ++k) EXPECT_EQ(d.read().bx, 1) << "reading " << k;
  EXPECT_EQ(d.read().bx, 0);
  d.host_buttons(2);
  for (int k = 1; k < shortest; ++k) EXPECT_EQ(d.read().bx, 0) << "the release, reading " << k;
  EXPECT_EQ(d.read().bx, 2);
  // A change after a long rest is delivered by the first reading.
  for (int k = 0; k < shortest; ++k) d.read();
  d.host_buttons(0);
  EXPECT_EQ(d.read().bx, 0);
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

// What the game's readings report for a sequence of host events: each step moves the
// pointer to a cell or sets the buttons; the readings that follow all of them are listed,
// each once however many readings it stays for.
struct HostEvent {
  enum { move, buttons } kind;
  int a = 0, b = 0;  // move: the cell; buttons: the word in a
};
struct Reading {
  std::uint16_t buttons;
  int column, row;
  bool operator==(const Reading&) const = default;
};

std::vector<Reading> readings_after(std::initializer_list<HostEvent> events) {
  pc::MouseDriver d = answering_driver();
  d.host_moved(40 * 8, 12 * 8);
  settled(d);
  for (const HostEvent& e : events)
    if (e.kind == HostEvent::move)
      d.host_moved(e.a * 8, e.b * 8);
    else
      d.host_buttons(static_cast<std::uint16_t>(e.a));
  std::vector<Reading> out;
  for (int k = 0; k < 8 * pc::MouseDriver::shortest_click_readings; ++k) {
    const auto r = d.read();
    const Reading reading{r.bx, r.cx / 8, r.dx / 8};
    if (out.empty() || !(out.back() == reading)) out.push_back(reading);
  }
  return out;
}

TEST(MouseDriver, ChangesAreReadInOrderWhereTheyWereMade) {
  using E = HostEvent;
  struct Case {
    const char* what;
    std::initializer_list<HostEvent> events;
    std::vector<Reading> expected;
  } cases[] = {
      {"a press that comes with an arrival is read after it",
       {{E::move, 2, 24}, {E::buttons, 1}, {E::buttons, 0}},
       {{0, 2, 24}, {1, 2, 24}, {0, 2, 24}}},
      {"a click made before the pointer moved on is read where it was made",
       {{E::buttons, 1}, {E::buttons, 0}, {E::move, 70, 3}},
       {{1, 40, 12}, {0, 40, 12}, {0, 70, 3}}},
      {"a press off the screen is none, and neither is its release",
       {{E::move, 85, 12}, {E::buttons, 1}, {E::move, 40, 30}, {E::buttons, 0}},
       {{0, 40, 24}}},
      {"a release that comes with a move is read as a drag there first",
       {{E::buttons, 1}, {E::move, 50, 5}, {E::buttons, 0}},
       {{1, 40, 12}, {1, 50, 5}, {0, 50, 5}}},
      {"a press on the screen is dragged off it and released there",
       {{E::buttons, 1}, {E::move, 85, 12}, {E::buttons, 0}},
       {{1, 40, 12}, {1, 79, 12}, {0, 79, 12}}},
      {"a second button pressed off the screen is ignored, the first is kept",
       {{E::buttons, 1}, {E::move, 40, -1}, {E::buttons, 3}, {E::move, 40, 12}, {E::buttons, 1}, {E::buttons, 0}},
       {{1, 40, 12}, {0, 40, 12}}},
  };
  for (const Case& c : cases) {
    const std::vector<Reading> got = readings_after(c.events);
    ASSERT_EQ(got.size(), c.expected.size()) << c.what;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].buttons, c.expected[k].buttons) << c.what << ", reading " << k;
      EXPECT_EQ(got[k].column, c.expected[k].column) << c.what << ", reading " << k;
      EXPECT_EQ(got[k].row, c.expected[k].row) << c.what << ", reading " << k;
    }
  }
}

TEST(MouseDriver, ForgottenChangesLeaveTheCurrentButtons) {
  struct Case {
    std::vector<std::uint16_t> before, during;  // changes before the mark, and after it
    std::vector<std::uint16_t> readings;
  } cases[] = {
      {{}, {1, 0}, {0, 0}},        // a click while the game looked away: gone
      {{}, {1, 0, 1}, {1, 1}},     // the button still held: it is down
      {{1}, {0, 1, 0}, {1, 0, 0}}, // what was queued before the mark stays
      {{1, 0}, {}, {1, 0, 0}},     // nothing meanwhile: nothing is dropped
  };
  for (const Case& c : cases) {
    pc::MouseDriver d = answering_driver();
    for (std::uint16_t b : c.before) d.host_buttons(b);
    const std::size_t mark = d.unread_changes();
    for (std::uint16_t b : c.during) d.host_buttons(b);
    d.forget_changes_since(mark);
    for (std::size_t k = 0; k < c.readings.size(); ++k) EXPECT_EQ(settled(d).bx, c.readings[k]) << k;
  }
}
