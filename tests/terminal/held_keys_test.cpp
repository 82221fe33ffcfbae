// A held click key in a terminal: the same key again sooner than a hand presses one twice
// is the keyboard's repeat; anything else is a press of its own.
#include "hosts/terminal/held_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands where the game would and keeps, for each key or character handed on, only whether the
// repeat mark was set. Both callbacks write to one list, so a press lost on the way shows as a
// shorter list.
struct Marks : pc::InputSink {
  std::vector<bool> repeats;
  void pointer_moved(int, int) override {}
  void buttons_changed(std::uint16_t) override {}
  void key_pressed(pc::Key, unsigned modifiers) override { repeats.push_back((modifiers & pc::auto_repeat) != 0); }
  void character_typed(char32_t, unsigned modifiers) override { repeats.push_back((modifiers & pc::auto_repeat) != 0); }
  pc::Frame current_frame() const override { return {}; }
};

TEST(HeldKeys, AClickKeyAgainWithinTheGapIsARepeat) {
  using pc::Key;
  struct Press {
    std::int64_t at_ms;
    std::optional<Key> key;  // or Space, as text
    char32_t text = U' ';
  };
  // Enter at 500 follows the first by 500 ms and is a press; at 533 the gap is 33 ms, a repeat. A
  // gap of 150 ms is a press again, so the limit must lie between 33 and 150.
  struct Case {
    const char* what;
    std::vector<Press> presses;
    std::vector<bool> repeats;
  } cases[] = {
      {"Enter held: the repeats come at the keyboard's rate",
       {{0, Key::enter}, {500, Key::enter}, {533, Key::enter}, {566, Key::enter}}, {false, false, true, true}},
      {"Space held", {{0, std::nullopt}, {30, std::nullopt}}, {false, true}},
      {"Enter pressed twice by hand", {{0, Key::enter}, {150, Key::enter}}, {false, false}},
      {"Enter, then Backspace at once: two keys", {{0, Key::enter}, {10, Key::backspace}}, {false, false}},
      {"arrows repeat as arrows do: no click to spare", {{0, Key::right}, {30, Key::right}}, {false, false}},
      {"a letter between two Enters", {{0, Key::enter}, {10, std::nullopt, U'a'}, {20, Key::enter}}, {false, false, false}},
  };
  for (const Case& c : cases) {
    std::int64_t now = 0;
    // The clock reads this loop's own variable by reference, so gaps are exact and nothing sleeps.
    // A new HeldKeys for each case keeps one case's last key from marking the next one's first.
    hosts::terminal::HeldKeys held([&now] { return now; });
    Marks marks;
    held.over(marks);
    for (const Press& p : c.presses) {
      now = p.at_ms;
      if (p.key)
        held.key_pressed(*p.key, 0);
      else
        held.character_typed(p.text, 0);
    }
    EXPECT_EQ(marks.repeats, c.repeats) << c.what;
  }
}

}  // namespace
