// Keys and mouse reports, as the game reads them from DOS and the driver.
#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

#include "hosts/terminal/key_input.h"
#include "hosts/terminal/mouse_buttons.h"
#include "key_recorder.h"
#include "pc/host.h"

namespace {

using namespace hosts::terminal;

// What a key puts into the keyboard buffer.
std::vector<int> function_key_bytes(int key) {
  testing_support::KeyRecorder r;
  deliver_function_key(key, r);
  return {r.bytes.begin(), r.bytes.end()};
}
std::vector<int> character_bytes(char32_t c) {
  testing_support::KeyRecorder r;
  deliver_character(c, r);
  std::vector<int> out;
  for (char b : r.bytes) out.push_back(static_cast<unsigned char>(b));
  return out;
}

TEST(KeyInput, ExtendedKeysAreZeroAndTheScanCode) {
  struct Case {
    int key;
    int scan_code;
  };
  for (const Case& c : {Case{KEY_UP, 72}, Case{KEY_DOWN, 80}, Case{KEY_LEFT, 75}, Case{KEY_RIGHT, 77},
                        Case{KEY_HOME, 71}, Case{KEY_END, 79}, Case{KEY_PPAGE, 73}, Case{KEY_NPAGE, 81},
                        Case{KEY_IC, 82}, Case{KEY_DC, 83}, Case{KEY_F(1), 59}, Case{KEY_F(5), 63},
                        Case{KEY_F(10), 68}, Case{KEY_BTAB, 15}, Case{KEY_F(13), 84}, Case{KEY_F(22), 93},
                        Case{KEY_F(26), 95}, Case{KEY_F(49), 104}, Case{KEY_SR, 72},
                        Case{KEY_SF, 80}, Case{KEY_SLEFT, 75}, Case{KEY_SRIGHT, 77}})
    EXPECT_EQ(function_key_bytes(c.key), (std::vector<int>{0, c.scan_code})) << c.key;
}

TEST(KeyInput, FunctionKeysThatAreOneByte) {
  EXPECT_EQ(function_key_bytes(KEY_ENTER), std::vector<int>{13});
  EXPECT_EQ(function_key_bytes(KEY_BACKSPACE), std::vector<int>{8});
}

TEST(KeyInput, KeysTheGameNeverHadAreDropped) {
  for (int key : {KEY_F(11), KEY_F(12), KEY_F(23), KEY_RESIZE, KEY_B2})
    EXPECT_EQ(function_key_bytes(key), std::vector<int>{}) << key;
}

TEST(KeyInput, CharactersBecomeCodePageBytes) {
  struct Case {
    char32_t typed;
    std::vector<int> bytes;
  };
  for (const Case& c : {
           Case{U'a', {'a'}},       Case{U'Z', {'Z'}},       Case{U' ', {' '}},   Case{U'7', {'7'}},
           Case{U'\x1b', {27}},     Case{U'\t', {9}},        Case{U'\r', {13}},   Case{U'\n', {13}},
           Case{U'\x7f', {8}},      Case{U'\b', {8}},        Case{U'\x03', {3}},  Case{U'č', {0x87}},
           Case{U'Č', {0x80}},
           Case{U'ř', {0xA9}},      Case{U'Ř', {0x9E}},      Case{U'ž', {0x91}},  Case{U'ů', {0x96}},
           Case{U'ě', {0x88}},      Case{U'á', {0xA0}},      Case{U'ß', {0xE1}},  Case{U'ü', {0x81}},
           Case{U'€', {}},          Case{U'ł', {}},          Case{U'\u0085', {}}, Case{U'😀', {}},
       })
    EXPECT_EQ(character_bytes(c.typed), c.bytes) << static_cast<unsigned>(c.typed);
}

// A report in the SGR numbering: the button code, and whether it is a release.
MouseReport report(int button, bool released = false) { return {button, 0, 0, released}; }

TEST(MouseButtons, KeepsTheWordFromPressesAndReleases) {
  constexpr int left = pc::left_button, right = pc::right_button, middle = pc::middle_button;
  struct Step {
    MouseReport report;
    int word;  // after it, and whether it changed
    bool changed;
  };
  MouseButtons buttons;
  int k = 0;
  for (const Step& s : {
           Step{report(0), left, true},
           Step{report(32), left, false},  // a drag changes no button, whichever it names
           Step{report(34), left, false},
           Step{report(2), left | right, true},
           Step{report(0, true), right, true},
           Step{report(35), right, false},  // motion with no button held
           Step{report(2, true), 0, true},
           Step{report(1), middle, true},
           Step{report(1, true), 0, true},
           Step{report(0, true), 0, false},  // a release of a button not held
           Step{report(64), 0, false},       // the wheel is no button of the driver
           Step{report(65), 0, false},
           Step{report(128), 0, false},      // nor are buttons beyond the third
           Step{report(4 | 8 | 16), left, true},  // Shift, Alt and Ctrl change nothing
           Step{report(2), left | right, true},
           Step{report(3), 0, true},  // a release that names no button lets go of every one
       }) {
    EXPECT_EQ(buttons.update(s.report), s.changed) << "step " << k;
    EXPECT_EQ(buttons.word(), s.word) << "step " << k;
    ++k;
  }
}

TEST(MouseButtons, IgnoredButtonsCountAsUpUntilReleased) {
  MouseButtons buttons;
  buttons.update(report(0));
  buttons.ignore(pc::left_button | pc::right_button);  // only held buttons can be ignored
  EXPECT_EQ(buttons.word(), 0);
  EXPECT_TRUE(buttons.update(report(2)));
  EXPECT_EQ(buttons.word(), pc::right_button);
  EXPECT_FALSE(buttons.update(report(0, true)));
  EXPECT_TRUE(buttons.update(report(0)));
  EXPECT_EQ(buttons.word(), pc::left_button | pc::right_button);
}

TEST(KeyInput, CommonSequencesStandForKeysTheGameKnows) {
  for (const KeySequence& k : common_key_sequences()) {
    EXPECT_EQ(k.sequence[0], '\x1b') << k.sequence + 1;
    EXPECT_EQ(function_key_bytes(k.key).size(), 2u) << k.sequence + 1;
  }
}

}  // namespace
