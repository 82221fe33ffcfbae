/*
 * Checks the two ways the window's keyboard input becomes the game's bytes: type_text turns UTF-8
 * text into code page bytes, and type_key turns a key and its modifiers into what DOS gives,
 * returning whether it took the key. The two must not overlap: a key that also arrives as text has
 * to be refused by type_key, or it would be typed twice. Each check reads the bytes from a fresh
 * recorder.
 */
#include "hosts/window/keys.h"

#include <gtest/gtest.h>

#include <string>

#include "key_recorder.h"

namespace {

using Recorder = testing_support::KeyRecorder;

std::string typed_text(std::string_view utf8) {
  Recorder r;
  hosts::window::type_text(utf8, r);
  return r.bytes;
}

TEST(WindowKeys, TextBecomesKamenickyBytes) {
  EXPECT_EQ(typed_text("Ahoj 1!"), "Ahoj 1!");
  EXPECT_EQ(typed_text("čěšřžýáíéůú"), "\x87\x88\xA8\xA9\x91\x98\xA0\xA1\x82\x96\xA3");
  EXPECT_EQ(typed_text("ČŠŽŇĎŤ"), "\x80\x9B\x92\xA5\x85\x86");
  EXPECT_EQ(typed_text("a€b\tc"), "abc");  // no € in the page; control characters are no text
  EXPECT_EQ(typed_text("x\xC3"), "x");      // a broken sequence is dropped
}

TEST(WindowKeys, KeysWithoutTextAsDosGivesThem) {
  struct Case {
    SDL_Keycode key;
    std::uint16_t modifiers;
    // Extended keys begin with a zero byte, so their strings are built with a length of 2; from a
    // plain literal the string would end at the zero and be empty.
    std::string bytes;
  };
  // Function keys count up from F1 in a row for each modifier: F10 alone is 0x3B + 9 = 0x44, and
  // with Alt 0x68 + 9 = 0x71.
  const Case cases[] = {
      {SDLK_ESCAPE, 0, "\x1B"},
      {SDLK_RETURN, 0, "\r"},
      {SDLK_KP_ENTER, KMOD_NUM, "\r"},
      {SDLK_BACKSPACE, 0, "\b"},
      {SDLK_TAB, 0, "\t"},
      {SDLK_TAB, KMOD_LSHIFT, std::string("\0\x0F", 2)},
      {SDLK_UP, 0, std::string("\0\x48", 2)},
      {SDLK_DOWN, KMOD_NUM, std::string("\0\x50", 2)},
      {SDLK_LEFT, 0, std::string("\0\x4B", 2)},
      {SDLK_RIGHT, 0, std::string("\0\x4D", 2)},
      {SDLK_HOME, 0, std::string("\0\x47", 2)},
      {SDLK_END, 0, std::string("\0\x4F", 2)},
      {SDLK_PAGEUP, 0, std::string("\0\x49", 2)},
      {SDLK_PAGEDOWN, 0, std::string("\0\x51", 2)},
      {SDLK_INSERT, 0, std::string("\0\x52", 2)},
      {SDLK_DELETE, 0, std::string("\0\x53", 2)},
      {SDLK_KP_8, 0, std::string("\0\x48", 2)},  // the keypad without Num Lock
      {SDLK_KP_PERIOD, 0, std::string("\0\x53", 2)},
      {SDLK_F1, 0, std::string("\0\x3B", 2)},
      {SDLK_F10, 0, std::string("\0\x44", 2)},
      {SDLK_F1, KMOD_LSHIFT, std::string("\0\x54", 2)},
      {SDLK_F2, KMOD_RCTRL, std::string("\0\x5F", 2)},
      {SDLK_F10, KMOD_LALT, std::string("\0\x71", 2)},
      {SDLK_c, KMOD_LCTRL, "\x03"},
  };
  for (const Case& c : cases) {
    Recorder r;
    EXPECT_TRUE(hosts::window::type_key(c.key, c.modifiers, r)) << "key " << c.key;
    EXPECT_EQ(r.bytes, c.bytes) << "key " << c.key;
  }
}

// F11 and F12 go on, for the keys of the player's choice, though DOS never gave them.
TEST(WindowKeys, KeysThatAreTextAreLeftAlone) {
  for (const auto& [key, modifiers] : {std::pair<SDL_Keycode, std::uint16_t>{SDLK_a, 0},
                                       {SDLK_KP_8, KMOD_NUM},  // Num Lock: the digit comes as text
                                       {SDLK_LSHIFT, KMOD_LSHIFT},
                                       {SDLK_c, KMOD_LCTRL | KMOD_RALT}}) {  // AltGr: text
    // Ctrl and C alone give byte 3 above; with the right Alt added the same key must leave the
    // recorder empty.
    Recorder r;
    EXPECT_FALSE(hosts::window::type_key(key, modifiers, r)) << "key " << key;
    EXPECT_EQ(r.bytes, "");
  }
}

}  // namespace
