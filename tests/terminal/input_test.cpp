// Keys and mouse events from curses, as the game reads them from DOS and the driver.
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
                        Case{KEY_F(26), 95}, Case{KEY_F(49), 104}})
    EXPECT_EQ(function_key_bytes(c.key), (std::vector<int>{0, c.scan_code})) << c.key;
}

TEST(KeyInput, FunctionKeysThatAreOneByte) {
  EXPECT_EQ(function_key_bytes(KEY_ENTER), std::vector<int>{13});
  EXPECT_EQ(function_key_bytes(KEY_BACKSPACE), std::vector<int>{8});
}

TEST(KeyInput, KeysTheGameNeverHadAreDropped) {
  for (int key : {KEY_F(11), KEY_F(12), KEY_F(23), KEY_RESIZE, KEY_B2, KEY_SLEFT})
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

std::vector<int> words(const ButtonChanges& changes) {
  return {changes.words.begin(), changes.words.begin() + changes.count};
}

TEST(MouseButtons, KeepsTheWordFromPressesReleasesAndClicks) {
  constexpr int left = pc::left_button, right = pc::right_button, middle = pc::middle_button;
  struct Step {
    mmask_t event;
    std::vector<int> words;
  };
  MouseButtons buttons;
  int k = 0;
  for (const Step& s : {
           Step{BUTTON1_PRESSED, {left}},
           Step{REPORT_MOUSE_POSITION, {}},  // a drag reports no buttons
           Step{BUTTON3_PRESSED, {left | right}},
           Step{BUTTON1_RELEASED, {right}},
           Step{REPORT_MOUSE_POSITION, {}},
           Step{BUTTON3_RELEASED, {0}},
           Step{BUTTON2_PRESSED, {middle}},
           Step{BUTTON2_RELEASED, {0}},
           Step{BUTTON1_RELEASED, {}},  // a release of a button not held
           Step{BUTTON4_PRESSED, {}},   // the wheel is no button of the driver
           // A press and its release read together: curses folds them into clicks.
           Step{BUTTON1_CLICKED, {left, 0}},
           Step{BUTTON3_DOUBLE_CLICKED, {right, 0, right, 0}},
           Step{BUTTON2_TRIPLE_CLICKED, {middle, 0, middle, 0, middle, 0}},
           Step{BUTTON1_PRESSED | BUTTON_SHIFT, {left}},
           Step{BUTTON3_CLICKED, {left | right, left}},
       }) {
    EXPECT_EQ(words(buttons.update(s.event)), s.words) << "step " << k;
    ++k;
  }
  EXPECT_EQ(buttons.word(), left);
}

TEST(MouseButtons, IgnoredButtonsCountAsUpUntilReleased) {
  MouseButtons buttons;
  buttons.update(BUTTON1_PRESSED);
  buttons.ignore(pc::left_button | pc::right_button);  // only held buttons can be ignored
  EXPECT_EQ(buttons.word(), 0);
  EXPECT_EQ(words(buttons.update(BUTTON3_PRESSED)), std::vector<int>{pc::right_button});
  EXPECT_EQ(words(buttons.update(BUTTON1_RELEASED)), std::vector<int>{});
  EXPECT_EQ(words(buttons.update(BUTTON1_PRESSED)), std::vector<int>{pc::left_button | pc::right_button});
}

TEST(KeyInput, CommonSequencesStandForKeysTheGameKnows) {
  for (const KeySequence& k : common_key_sequences()) {
    EXPECT_EQ(k.sequence[0], '\x1b') << k.sequence + 1;
    EXPECT_EQ(function_key_bytes(k.key).size(), 2u) << k.sequence + 1;
  }
}

}  // namespace
