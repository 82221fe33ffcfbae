// How the machine sleeps: input that arrives in a wait ends it and is all read before the
// machine sleeps again, and what comes while the game waits only for a key is past.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "memory_storage.h"
#include "pc/host.h"
#include "pc/key_bindings.h"
#include "pc/machine.h"

namespace {

// A host whose every wait hands over the next batch of input, and counts the waits.
class BatchHost : public pc::Host {
 public:
  explicit BatchHost(std::vector<std::function<void(pc::InputSink&)>> batches) : batches_(std::move(batches)) {}
  pc::PointingDevice pointing_device() const override { return pc::PointingDevice::driver; }
  void poll(pc::InputSink&) override {}
  void present(const pc::Frame&) override {
    ++presents;
    if (on_present) on_present();
  }
  void wait(pc::InputSink& sink, bool) override {
    if (waits < batches_.size()) batches_[waits](sink);
    ++waits;
  }
  void delay(pc::InputSink&, int) override {}
  void tone(int) override {}
  void silence() override {}
  std::int64_t time_of_day_us() override { return clock_us_ += 1000; }
  void finish(pc::Ending, const pc::Frame&) override {}

  std::size_t waits = 0;
  std::size_t presents = 0;
  std::function<void()> on_present;

 private:
  std::vector<std::function<void(pc::InputSink&)>> batches_;
  std::int64_t clock_us_ = 0;
};

struct Rig {
  explicit Rig(std::vector<std::function<void(pc::InputSink&)>> batches)
      : host(std::move(batches)), machine(host, pc::DosFiles(std::make_unique<testing_support::MemoryStorage>())) {}
  std::uint16_t read_buttons() { return machine.mouse_read().bx; }
  BatchHost host;
  pc::Machine machine;
};

void click(pc::InputSink& s) {
  s.buttons_changed(pc::left_button);
  s.buttons_changed(0);
}

TEST(MachineWait, AClickThatEndsAWaitIsReadWholeBeforeTheNextSleep) {
  Rig rig({click});
  while (rig.read_buttons() == 0) {}
  while (rig.read_buttons() != 0) {}
  EXPECT_EQ(rig.host.waits, 1u);  // the release was already there: no second sleep
}

// The intro's wait for a click: it reads the mouse and tests the keyboard in turn until the
// press, then takes the keys typed meanwhile and waits for the release. The release that
// came with the press waits in the driver: testing the keyboard must not sleep on it.
TEST(MachineWait, TestingTheKeyboardNeverSleepsOnAQueuedButtonChange) {
  Rig rig({click});
  while (rig.read_buttons() == 0) EXPECT_FALSE(rig.machine.key_pressed());
  EXPECT_FALSE(rig.machine.key_pressed());
  while (rig.machine.key_pressed()) rig.machine.read_key();
  while (rig.read_buttons() != 0) {}
  EXPECT_EQ(rig.host.waits, 1u);
}

TEST(MachineWait, AKeyAlreadyInTheBufferIsNeverSleptOn) {
  Rig rig({[](pc::InputSink& s) { s.character_typed(U'a', 0); }, [](pc::InputSink& s) { s.character_typed(U'b', 0); }});
  while (!rig.machine.key_pressed()) {}
  const std::size_t waits = rig.host.waits;
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(rig.machine.key_pressed());
  EXPECT_EQ(rig.host.waits, waits);
  EXPECT_EQ(rig.machine.read_key(), 'a');
}

TEST(MachineWait, ClicksMadeWhileTheGameWaitsForAKeyArePast) {
  struct Case {
    const char* what;
    std::function<void(pc::InputSink&)> during_the_key_wait;
    std::vector<std::uint16_t> readings;
  } cases[] = {
      {"a click", [](pc::InputSink& s) { click(s); s.key_pressed(pc::Key::enter, 0); }, {0, 0}},
      {"a press still held", [](pc::InputSink& s) { s.buttons_changed(pc::left_button); s.key_pressed(pc::Key::enter, 0); }, {1, 1}},
  };
  for (const Case& c : cases) {
    Rig rig({c.during_the_key_wait});
    EXPECT_EQ(rig.machine.read_key(), 13) << c.what;
    for (std::uint16_t expected : c.readings) EXPECT_EQ(rig.read_buttons(), expected) << c.what;
  }
}

// A pad has no keys: its A is Enter where the game reads keys alone (the save's name), and
// nothing but the click where the game reads the mouse.
TEST(MachineWait, APadsButtonIsAKeyOnlyWhereTheGameReadsKeysAlone) {
  const auto pad_a = [](pc::InputSink& s) {
    s.buttons_changed(pc::left_button);
    EXPECT_TRUE(s.key_from_pad(pc::Key::enter));
    s.buttons_changed(0);
  };
  const auto pad_b = [](pc::InputSink& s) {
    s.buttons_changed(pc::right_button);
    EXPECT_TRUE(s.key_from_pad(pc::Key::escape));
    s.buttons_changed(0);
  };
  Rig name({[](pc::InputSink& s) { s.character_typed(U'x', 0); }, pad_b,
            [](pc::InputSink& s) { s.character_typed(U'o', 0); }, pad_a});
  EXPECT_EQ(std::string(name.machine.read_line().view()), "o");  // B cleared the x, A ended it
  EXPECT_EQ(name.read_buttons(), 0);  // and neither is a click left for the game afterwards
  EXPECT_EQ(name.read_buttons(), 0);

  Rig mouse({[](pc::InputSink& s) {
    s.buttons_changed(pc::left_button);
    EXPECT_FALSE(s.key_from_pad(pc::Key::enter));
    s.buttons_changed(0);
  }});
  while (mouse.read_buttons() == 0) {}
  while (mouse.read_buttons() != 0) {}
  EXPECT_FALSE(mouse.machine.key_pressed());  // the click alone, no Enter behind it
}

TEST(MachineWait, ClicksBetweenReadingsOfAPollingLoopAreAllDelivered) {
  Rig rig({[](pc::InputSink& s) { click(s); click(s); }});
  std::vector<std::uint16_t> seen;
  while (seen.size() < 4) {
    const std::uint16_t b = rig.read_buttons();
    if (seen.empty() ? b != 0 : b != seen.back()) seen.push_back(b);
  }
  EXPECT_EQ(seen, (std::vector<std::uint16_t>{1, 0, 1, 0}));
}

TEST(MachineWait, WhatAPressDrewIsShownWhileItsReleaseIsHeldBack) {
  Rig rig({click});
  while (rig.read_buttons() == 0) {}
  rig.machine.write("next room");
  bool released = false, shown_before_release = false;
  rig.host.on_present = [&] { shown_before_release = !released; };
  while (rig.read_buttons() != 0) {}
  released = true;
  EXPECT_TRUE(shown_before_release);
}

// The intro's click wait: a key ends it, the keys typed meanwhile are taken, and one more
// reading of the mouse shows that no button is held. None of those may sleep: the game
// has not seen what they answer yet (a sleep there lasts until the player moves).
TEST(MachineWait, PollsThatTellTheGameSomethingNewNeverSleep) {
  Rig rig({[](pc::InputSink& s) { s.key_pressed(pc::Key::escape, 0); }});
  for (;;) {
    rig.read_buttons();
    if (rig.machine.key_pressed()) break;
  }
  EXPECT_EQ(rig.machine.read_key(), 27);
  const std::size_t waits = rig.host.waits;
  while (rig.machine.key_pressed()) rig.machine.read_key();
  EXPECT_EQ(rig.read_buttons(), 0);
  EXPECT_EQ(rig.host.waits, waits);
}

TEST(MachineWait, AnIdleLoopThatRedrawsNothingNewPresentsOnce) {
  Rig rig({});
  rig.machine.write("x");
  for (int k = 0; k < 100; ++k) {
    rig.machine.goto_xy(80, 25);  // as the room loop parks the cursor on every pass
    rig.machine.mouse_show();
    rig.read_buttons();
  }
  EXPECT_GT(rig.host.waits, 90u);
  EXPECT_EQ(rig.host.presents, 1u);
}

// The BIOS buffer holds 256 bytes; a key whose bytes do not all fit is dropped whole, so an
// extended key never arrives as its 0 without the scan code.
TEST(MachineKeyboard, TheBufferHolds256BytesAndDropsAKeyThatDoesNotFitWhole) {
  struct Case {
    int letters;
    bool arrow_after;
    std::vector<int> tail;  // the last bytes read
    std::size_t bytes;      // how many were read
  };
  const Case cases[] = {
      {256, false, {'a'}, 256},
      {257, false, {'a'}, 256},
      {254, true, {'a', 0, 72}, 256},
      {255, true, {'a'}, 255},
  };
  for (const Case& c : cases) {
    Rig rig({[&c](pc::InputSink& s) {
      for (int k = 0; k < c.letters; ++k) s.character_typed(U'a', 0);
      if (c.arrow_after) s.key_pressed(pc::Key::up, 0);
    }});
    while (!rig.machine.key_pressed()) {}
    std::vector<int> read;
    while (rig.machine.key_pressed()) read.push_back(rig.machine.read_key());
    const std::string what = std::to_string(c.letters) + (c.arrow_after ? " letters and an arrow" : " letters");
    EXPECT_EQ(read.size(), c.bytes) << what;
    ASSERT_GE(read.size(), c.tail.size()) << what;
    EXPECT_EQ(std::vector<int>(read.end() - static_cast<std::ptrdiff_t>(c.tail.size()), read.end()), c.tail) << what;
  }
}

// The game shows the pointer and places the cursor on every pass of its loop: the host is
// given a frame only when a cell looks different, not for a motion within a cell, nor
// but a real change always shows: of a cell, the pointer's visibility, the font or the cursor.
TEST(MachinePresent, OnlyAFrameThatLooksDifferentReachesTheHost) {
  struct Case {
    const char* what;
    std::function<void(pc::InputSink&)> input;
    std::function<void(pc::Machine&)> game;
    std::size_t presents;
  };
  const Case cases[] = {
      {"motion within the pointer's cell", [](pc::InputSink& s) { s.pointer_moved(13, 15); }, {}, 0},
      {"motion to the next cell", [](pc::InputSink& s) { s.pointer_moved(16, 8); }, {}, 1},
      {"the cursor placed where it is", {}, [](pc::Machine& m) { m.goto_xy(1, 1); }, 0},
      {"the cursor moved", {}, [](pc::Machine& m) { m.goto_xy(5, 1); }, 1},
      {"a byte written", {}, [](pc::Machine& m) { m.poke(0, 'x'); }, 1},
      {"the pointer hidden", {}, [](pc::Machine& m) { m.mouse_hide(); }, 1},
      {"the pointer hidden and shown again", {}, [](pc::Machine& m) { m.mouse_hide(), m.mouse_show(); }, 0},
      {"the Czech font put in place", {}, [](pc::Machine& m) { m.run_program("csvga.com", ""); }, 1},
      {"the cursor shape changed", {}, [](pc::Machine& m) { m.set_cursor_shape(0x2000); }, 1},
      {"the cursor shape set as it is", {}, [](pc::Machine& m) { m.set_cursor_shape(0x0607); }, 0},
  };
  for (const Case& c : cases) {
    Rig rig({[](pc::InputSink& s) { s.pointer_moved(8, 8); }, c.input ? c.input : [](pc::InputSink&) {}});
    rig.machine.mouse_show();
    rig.read_buttons();
    rig.read_buttons();
    while (rig.host.waits < 1) rig.read_buttons();  // the first frame shown, the pointer placed
    while (rig.host.waits < 2) rig.read_buttons();
    const std::size_t shown = rig.host.presents;
    if (c.game) c.game(rig.machine);
    while (rig.host.waits < 4) rig.read_buttons();
    EXPECT_EQ(rig.host.presents - shown, c.presents) << c.what;
  }
}

}  // namespace

// The keyboard points while the game's last two input calls were mouse reads, and keys
// reach the game wherever it tests or reads the keyboard.
struct SeenReading {
  int column, row;
  std::uint16_t buttons;
};

std::vector<SeenReading> mouse_loop(Rig& rig, int reads) {
  std::vector<SeenReading> seen;
  for (int k = 0; k < reads; ++k) {
    const auto r = rig.machine.mouse_read();
    const SeenReading now{r.cx / 8, r.dx / 8, r.bx};
    if (seen.empty() || now.column != seen.back().column || now.row != seen.back().row ||
        now.buttons != seen.back().buttons)
      seen.push_back(now);
  }
  return seen;
}

TEST(KeyboardPointer, KeysPointWhileTheGameReadsOnlyTheMouse) {
  using pc::Key;
  struct Case {
    const char* what;
    std::function<void(pc::InputSink&)> keys;
    std::vector<std::tuple<int, int, std::uint16_t>> readings;  // after the start at 40, 12
  } cases[] = {
      {"right", [](pc::InputSink& s) { s.key_pressed(Key::right, 0); }, {{41, 12, 0}}},
      {"shift+down", [](pc::InputSink& s) { s.key_pressed(Key::down, pc::shift); }, {{40, 20, 0}}},
      {"shift+up twice stops at the top", [](pc::InputSink& s) { for (int k = 0; k < 2; ++k) s.key_pressed(Key::up, pc::shift); }, {{40, 0, 0}}},
      {"enter clicks left", [](pc::InputSink& s) { s.key_pressed(Key::enter, 0); }, {{40, 12, 1}, {40, 12, 0}}},
      {"space clicks left", [](pc::InputSink& s) { s.character_typed(U' ', 0); }, {{40, 12, 1}, {40, 12, 0}}},
      {"backspace clicks right", [](pc::InputSink& s) { s.key_pressed(Key::backspace, 0); }, {{40, 12, 2}, {40, 12, 0}}},
      {"delete clicks right", [](pc::InputSink& s) { s.key_pressed(Key::del, 0); }, {{40, 12, 2}, {40, 12, 0}}},
      {"a move, then a click there", [](pc::InputSink& s) { s.key_pressed(Key::left, 0); s.key_pressed(Key::enter, 0); },
       {{39, 12, 0}, {39, 12, 1}, {39, 12, 0}}},
      {"home, bound to the menu, goes to Load", [](pc::InputSink& s) { s.key_pressed(Key::home, 0); }, {{1, 24, 0}}},
  };
  const pc::KeyTable defaults = pc::pointer_keys();
  const pc::KeyChord home[] = {pc::KeyChord::of(Key::home)};
  ASSERT_TRUE(pc::pointer_keys().bind("menu", home));
  for (const Case& c : cases) {
    Rig rig({[](pc::InputSink& s) { s.pointer_at_cell(40, 12); }, c.keys});
    std::vector<SeenReading> seen = mouse_loop(rig, 40);
    ASSERT_GE(seen.size(), 2u) << c.what;
    seen.erase(seen.begin(), seen.begin() + 2);  // before the host placed it, and the start
    ASSERT_EQ(seen.size(), c.readings.size()) << c.what;
    for (std::size_t k = 0; k < seen.size(); ++k) {
      const auto [column, row, buttons] = c.readings[k];
      EXPECT_EQ(seen[k].column, column) << c.what;
      EXPECT_EQ(seen[k].row, row) << c.what;
      EXPECT_EQ(seen[k].buttons, buttons) << c.what;
    }
    EXPECT_FALSE(rig.machine.key_pressed()) << c.what << ": nothing typed";
  }
  pc::pointer_keys() = defaults;
}

TEST(KeyboardPointer, KeysReachTheGameWhereItLooksAtTheKeyboard) {
  const auto enter_and_right = [](pc::InputSink& s) {
    s.key_pressed(pc::Key::enter, 0);
    s.key_pressed(pc::Key::right, 0);
  };
  {  // the intro's wait: the mouse and the keyboard in turn
    Rig rig({enter_and_right});
    while (!rig.machine.key_pressed()) EXPECT_EQ(rig.read_buttons(), 0);
    EXPECT_EQ(rig.machine.read_key(), 13);
    EXPECT_EQ(rig.machine.read_key(), 0);
    EXPECT_EQ(rig.machine.read_key(), 0x4D);
  }
  {  // a key read that waits, after a mouse-only loop
    Rig rig({[](pc::InputSink&) {}, enter_and_right});
    rig.read_buttons();
    rig.read_buttons();
    EXPECT_EQ(rig.machine.read_key(), 13);
    EXPECT_EQ(rig.machine.mouse().pointer_x(), 0);
  }
  {  // keys that do not point are typed even in a mouse-only loop
    Rig rig({[](pc::InputSink& s) { s.character_typed(U'a', 0); s.key_pressed(pc::Key::right, pc::ctrl); }});
    mouse_loop(rig, 10);
    EXPECT_EQ(rig.machine.read_key(), 'a');
    EXPECT_EQ(rig.machine.read_key(), 0);
  }
}

// A click key clicks only where a click can be made: not with a mouse button held (the key
// is typed and waits in the buffer), and not again for the keyboard's own repeats while it
// is held; where the game reads keys, repeats are typed like any key.
TEST(KeyboardPointer, HeldButtonsAndHeldKeysMakeNoClicks) {
  using pc::Key;
  const auto held_enter = [](pc::InputSink& s) {
    s.key_pressed(Key::enter, 0);
    for (int k = 0; k < 3; ++k) s.key_pressed(Key::enter, pc::auto_repeat);
  };
  struct Case {
    const char* what;
    std::function<void(pc::InputSink&)> input;
    std::vector<std::uint16_t> buttons;  // the readings' buttons, each change once
    std::vector<std::uint8_t> typed;
  } cases[] = {
      {"enter held down clicks once", held_enter, {0, 1, 0}, {}},
      {"space held down clicks once",
       [](pc::InputSink& s) {
         s.character_typed(U' ', 0);
         s.character_typed(U' ', pc::auto_repeat);
       },
       {0, 1, 0}, {}},
      {"enter with the left button held is typed",
       [](pc::InputSink& s) {
         s.buttons_changed(pc::left_button);
         s.key_pressed(Key::enter, 0);
       },
       {0, 1}, {13}},
      {"delete with the right button held is typed",
       [](pc::InputSink& s) {
         s.buttons_changed(pc::right_button);
         s.key_pressed(Key::del, 0);
       },
       {0, 2}, {0, 0x53}},
  };
  for (const Case& c : cases) {
    Rig rig({c.input});
    std::vector<std::uint16_t> buttons;
    for (const SeenReading& r : mouse_loop(rig, 40)) buttons.push_back(r.buttons);
    EXPECT_EQ(buttons, c.buttons) << c.what;
    std::vector<std::uint8_t> typed;
    while (rig.machine.key_pressed()) typed.push_back(rig.machine.read_key());
    EXPECT_EQ(typed, c.typed) << c.what;
  }
  Rig reading_keys({held_enter});
  std::vector<std::uint8_t> typed;
  for (int k = 0; k < 4; ++k) typed.push_back(reading_keys.machine.read_key());
  EXPECT_EQ(typed, (std::vector<std::uint8_t>{13, 13, 13, 13}));
}

TEST(KeyboardPointer, TabGoesThroughThePublishedTargetsBothWays) {
  const std::vector<pc::Cell> targets = {{5, 5}, {10, 6}, {20, 7}};
  const auto tab = [](unsigned modifiers) {
    return [modifiers](pc::InputSink& s) { s.key_pressed(pc::Key::tab, modifiers); };
  };
  // From a cell that is no target Tab takes the first and Shift+Tab the last; from a
  // target, the next and the one before it, round the end.
  Rig rig({[](pc::InputSink& s) { s.pointer_at_cell(40, 12); }, tab(0), tab(0), tab(pc::shift), tab(pc::shift),
           tab(pc::shift), [](pc::InputSink& s) { s.pointer_at_cell(0, 0); }, tab(pc::shift)});
  rig.machine.set_targets(targets);
  std::vector<SeenReading> seen = mouse_loop(rig, 60);
  std::vector<std::pair<int, int>> cells;
  for (const SeenReading& r : seen) cells.emplace_back(r.column, r.row);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {40, 12}, {5, 5}, {10, 6}, {5, 5}, {20, 7}, {10, 6}, {0, 0}, {20, 7}}));
}

// What the listener hears of the texts: trimmed, nothing unreadable, no label twice in a
// row unless the status line showed something else between.
TEST(GameTexts, TheListenerHearsEachTextOnce) {
  struct Heard : pc::TextSink {
    void text_shown(pc::TextKind, text::Bytes line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
  } heard;
  Rig rig({});
  rig.machine.set_text_sink(&heard);
  using K = pc::TextKind;
  rig.machine.say(K::label, "  Kos  ");
  rig.machine.say(K::label, "Kos");
  rig.machine.say(K::label, " & ");
  rig.machine.say(K::label, "                ");
  rig.machine.say(K::label, "Kos");
  rig.machine.say(K::picture, "kos.obr");
  rig.machine.say(K::label, "Kos");
  rig.machine.say(K::speech, "Pokec: Kos");
  rig.machine.say(K::speech, "Pokec: Kos");
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"Kos", "Kos", "kos.obr", "Kos", "Pokec: Kos", "Pokec: Kos"}));
}

// The lines a player reads again (F2) are the listener's, kept without any listener: the
// last ones, oldest first.
TEST(GameTexts, TheLastLinesAreKeptWithoutAListener) {
  Rig rig({});
  const auto said = [&] {
    std::vector<std::string> lines;
    for (const text::PString& line : rig.machine.last_texts()) lines.emplace_back(line.view());
    return lines;
  };
  rig.machine.say(pc::TextKind::label, "  Kos  ");
  rig.machine.say(pc::TextKind::label, "Kos");
  rig.machine.say(pc::TextKind::label, " & ");
  EXPECT_EQ(said(), std::vector<std::string>{"Kos"});
  for (int k = 0; k < 25; ++k) rig.machine.say(pc::TextKind::speech, "Pokec: " + std::to_string(k));
  std::vector<std::string> last;
  for (int k = 25 - static_cast<int>(pc::kept_texts); k < 25; ++k) last.push_back("Pokec: " + std::to_string(k));
  EXPECT_EQ(said(), last);
}
