#include "hosts/help/help_gate.h"

#include <gtest/gtest.h>

#include "text/codepage.h"

#include <string>
#include <vector>

namespace {

using hosts::help::HelpGate;

// What reached the game, one line an input.
struct GameInput : pc::InputSink {
  std::vector<std::string> seen;
  void pointer_moved(int x, int y) override { seen.push_back("move " + std::to_string(x) + " " + std::to_string(y)); }
  void buttons_changed(std::uint16_t b) override { seen.push_back("buttons " + std::to_string(b)); }
  void key_pressed(pc::Key key, unsigned m) override {
    seen.push_back("key " + std::to_string(static_cast<int>(key)) + " " + std::to_string(m));
  }
  void character_typed(char32_t c, unsigned) override { seen.push_back(std::string("char ") + static_cast<char>(c)); }
  pc::Frame current_frame() const override { return {}; }
  bool key_from_pad(pc::Key key) override {
    seen.push_back("pad " + std::to_string(static_cast<int>(key)));
    return true;
  }
  std::vector<std::string> read;  // what the gate read aloud, "label: ..." or "window: ..."
  void read_aloud(pc::TextKind kind, text::Bytes line) override {
    read.push_back((kind == pc::TextKind::label ? "label: " : "window: ") + text::kamenicky_to_utf8(line));
  }
};

using Steps = void (*)(pc::InputSink&);

TEST(HelpGate, WhileTheHelpIsOpenTheGameGetsNothingButWhatKeepsItsMouseTrue) {
  struct Case {
    const char* what;
    Steps steps;
    bool open_after;
    std::vector<std::string> game_sees;
  };
  const Case cases[] = {
      {"F1 opens it and is the game's no more", [](pc::InputSink& s) { s.key_pressed(pc::Key::f1, 0); }, true, {}},
      {"Shift+F1 is the game's", [](pc::InputSink& s) { s.key_pressed(pc::Key::f1, pc::shift); }, false, {"key 14 1"}},
      {"a key closes it, unseen",
       [](pc::InputSink& s) {
         s.key_pressed(pc::Key::f1, 0);
         s.key_pressed(pc::Key::enter, 0);
         s.character_typed(U'a', 0);
       },
       false, {"char a"}},
      {"a typed letter closes it, unseen",
       [](pc::InputSink& s) {
         s.key_pressed(pc::Key::f1, 0);
         s.character_typed(U'q', 0);
       },
       false, {}},
      {"the pointer's last move reaches the game as it closes",
       [](pc::InputSink& s) {
         s.key_pressed(pc::Key::f1, 0);
         s.pointer_moved(8, 8);
         s.pointer_moved(16, 24);
         s.key_pressed(pc::Key::escape, 0);
       },
       false, {"move 16 24"}},
      {"a click closes it; neither its press nor its release is the game's",
       [](pc::InputSink& s) {
         s.key_pressed(pc::Key::f1, 0);
         s.buttons_changed(pc::left_button);
         s.buttons_changed(0);
         s.buttons_changed(pc::right_button);
       },
       false, {"buttons 2"}},
      {"a button held into the help is let go for the game at once",
       [](pc::InputSink& s) {
         s.buttons_changed(pc::left_button);
         s.key_pressed(pc::Key::f1, 0);
         s.buttons_changed(0);
       },
       true, {"buttons 1", "buttons 0"}},
      {"a button pressed on the help stays away while another is used",
       [](pc::InputSink& s) {
         s.key_pressed(pc::Key::f1, 0);
         s.buttons_changed(pc::left_button);
         s.buttons_changed(pc::left_button | pc::right_button);
         s.buttons_changed(pc::right_button);
         s.buttons_changed(0);
       },
       false, {"buttons 2", "buttons 0"}},
      {"a pad's A closes it and is no Enter for the game; the next A is",
       [](pc::InputSink& s) {
         for (int k = 0; k < 2; ++k) {
           if (k == 0) s.key_pressed(pc::Key::f1, 0);
           s.buttons_changed(pc::left_button);
           s.key_from_pad(pc::Key::enter);
           s.buttons_changed(0);
         }
       },
       false, {"buttons 1", "pad " + std::to_string(static_cast<int>(pc::Key::enter)), "buttons 0"}},
  };
  for (const Case& c : cases) {
    GameInput game;
    HelpGate gate;
    c.steps(gate.over(game));
    EXPECT_EQ(gate.is_open(), c.open_after) << c.what;
    EXPECT_EQ(game.seen, c.game_sees) << c.what;
  }
}

// The answer of take_change is true once for an opening or a closing and then false again; a
// pointer move over the open help is no change.
TEST(HelpGate, SaysWhenTheHelpOpensOrClosesOnce) {
  GameInput game;
  HelpGate gate;
  EXPECT_FALSE(gate.take_change());
  gate.over(game).key_pressed(pc::Key::f1, 0);
  EXPECT_TRUE(gate.take_change());
  EXPECT_FALSE(gate.take_change());
  gate.pointer_moved(1, 1);
  EXPECT_FALSE(gate.take_change());
  gate.buttons_changed(pc::left_button);
  EXPECT_TRUE(gate.take_change());
}

TEST(HelpGate, TheHostsOwnKeysAreTakenWhileTheHelpIsClosedAndCloseItWhileOpen) {
  GameInput game;
  int screenshots = 0;
  HelpGate gate([&](hosts::HostAction a) { return a == hosts::HostAction::screenshot && ++screenshots > 0; });
  gate.over(game).key_pressed(pc::Key::f12, 0);
  gate.key_pressed(pc::Key::f3, 0);
  EXPECT_EQ(screenshots, 1);
  EXPECT_EQ(game.seen, std::vector<std::string>{"key 16 0"});
  gate.key_pressed(pc::Key::f1, 0);
  gate.key_pressed(pc::Key::f12, 0);
  EXPECT_EQ(screenshots, 1);
  EXPECT_FALSE(gate.is_open());
}

// Keys the player bound in place of F1 and F12: the defaults then reach the game, a held
// key acts once, and full screen works over the help and leaves it open.
TEST(HelpGate, TheHostsKeysAreTheOnesBound) {
  const pc::KeyTable defaults = hosts::host_keys();
  const pc::KeyChord f5[] = {pc::KeyChord::of(pc::Key::f5)}, ctrl_p[] = {pc::KeyChord::of(U'p', pc::ctrl)};
  ASSERT_TRUE(hosts::host_keys().bind("help", f5));
  ASSERT_TRUE(hosts::host_keys().bind("screenshot", ctrl_p));
  GameInput game;
  std::vector<hosts::HostAction> taken;
  HelpGate gate([&](hosts::HostAction a) {
    taken.push_back(a);
    return a != hosts::HostAction::help;
  });
  gate.over(game).key_pressed(pc::Key::f1, 0);
  gate.key_pressed(pc::Key::f12, 0);
  EXPECT_FALSE(gate.is_open());
  gate.character_typed(U'p', pc::ctrl);
  gate.character_typed(U'p', pc::ctrl | pc::auto_repeat);
  gate.character_typed(U'p', 0);
  gate.key_pressed(pc::Key::f5, 0);
  EXPECT_TRUE(gate.is_open());
  gate.key_pressed(pc::Key::enter, pc::alt);
  EXPECT_TRUE(gate.is_open());
  hosts::host_keys() = defaults;
  EXPECT_EQ(taken, (std::vector{hosts::HostAction::screenshot, hosts::HostAction::fullscreen}));
  EXPECT_EQ(game.seen.size(), 3u);  // F1, F12 and the plain p
}

// F2 opens the last texts as F1 opens the help: the game's lines pass through, and the key
// or click that closes it is the gate's.
TEST(HelpGate, F2ShowsTheGamesLastTextsUntilAKeyOrAClick) {
  struct Talking : GameInput {
    std::vector<text::PString> last_texts() const override { return {text::PString("Kos")}; }
  } game;
  HelpGate gate;
  gate.over(game).key_pressed(pc::Key::f2, 0);
  EXPECT_EQ(gate.overlay(), HelpGate::Overlay::last_texts);
  ASSERT_EQ(gate.last_texts().size(), 1u);
  EXPECT_EQ(gate.last_texts()[0], "Kos");
  gate.key_pressed(pc::Key::enter, 0);
  EXPECT_EQ(gate.overlay(), HelpGate::Overlay::none);
  gate.key_pressed(pc::Key::f2, 0);
  gate.key_pressed(pc::Key::f1, 0);  // closes, and opens nothing else
  EXPECT_FALSE(gate.is_open());
  gate.key_pressed(pc::Key::f2, 0);
  gate.buttons_changed(pc::left_button);
  gate.buttons_changed(0);
  EXPECT_FALSE(gate.is_open());
  EXPECT_TRUE(game.seen.empty());
}

// The open window is read aloud: its title as it opens, then Up and Down go line by line
// past the blank ones, staying at either end; they keep it open, and another key closes it.
TEST(HelpGate, ReadsTheOpenWindowLineByLineWithTheArrows) {
  struct Talking : GameInput {
    std::vector<text::PString> last_texts() const override { return {text::PString("Kos"), text::PString("Klikni.")}; }
  } game;
  HelpGate gate;
  pc::InputSink& keys = gate.over(game);
  keys.key_pressed(pc::Key::f2, 0);
  keys.key_pressed(pc::Key::up, 0);  // nothing above the title
  for (int k = 0; k < 5; ++k) keys.key_pressed(pc::Key::down, 0);  // stays on the last
  keys.key_pressed(pc::Key::up, 0);
  EXPECT_TRUE(gate.is_open());
  const std::vector<std::string> want = {
      "window:  vrbol: poslední texty · last texts ",
      "label: Kos",
      "label: Klikni.",
      "label: Šipky: po řádcích, jiná klávesa, klik: zpět · Arrows: lines, else back",
      "label: Klikni.",
  };
  EXPECT_EQ(game.read, want);
  keys.key_pressed(pc::Key::left, 0);
  EXPECT_FALSE(gate.is_open());
  EXPECT_TRUE(game.seen.empty());

  // The help starts again from its title; a shifted arrow closes it.
  game.read.clear();
  keys.key_pressed(pc::Key::f1, 0);
  keys.key_pressed(pc::Key::down, 0);
  keys.key_pressed(pc::Key::down, pc::shift);
  EXPECT_FALSE(gate.is_open());
  ASSERT_EQ(game.read.size(), 2u);
  EXPECT_EQ(game.read[0], "window:  vrbol: nápověda · help ");
  EXPECT_TRUE(game.read[1].starts_with("label: Najeď myší na věc")) << game.read[1];
}

// F9 turns the high-contrast colours on and off, over the game and the help alike; the
// game never sees it, and the host hears that the screen changed.
TEST(HelpGate, F9TurnsTheHighContrastColoursOnAndOff) {
  GameInput game;
  HelpGate gate;
  pc::Frame frame;
  frame.video[0] = 'A';
  frame.video[1] = 0x18;  // dark grey on blue: below 4.5:1
  gate.over(game).key_pressed(pc::Key::f9, 0);
  EXPECT_TRUE(gate.high_contrast());
  EXPECT_TRUE(gate.take_change());
  EXPECT_NE(gate.shown(frame).video[1], 0x18);
  gate.key_pressed(pc::Key::f9, 0);
  EXPECT_EQ(gate.shown(frame).video[1], 0x18);
  gate.set_high_contrast(true);
  gate.key_pressed(pc::Key::f1, 0);
  EXPECT_NE(gate.shown(frame).video[1], 0x18) << "the help's frame has the game's cells in high contrast too";
  EXPECT_TRUE(game.seen.empty());
}

}  // namespace
