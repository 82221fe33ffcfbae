// Bytes a terminal sends, through the host's decoder, as the PC receives them.
#include <gtest/gtest.h>

#include <string>

#include "hosts/terminal/fed_input.h"

namespace {

using namespace hosts::terminal;

// Everything the PC received, one line per event.
class Received final : public pc::InputSink {
 public:
  void pointer_moved(int x, int y) override { text += "at " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
  void buttons_changed(std::uint16_t buttons) override { text += "buttons " + std::to_string(buttons) + "\n"; }
  void key_pressed(pc::Key key, unsigned modifiers) override { keep(pc::dos_key(key, modifiers)); }
  void character_typed(char32_t c, unsigned modifiers) override { keep(pc::dos_character(c, modifiers)); }
  pc::Frame current_frame() const override { return {}; }
  std::string text;

 private:
  // The bytes the keyboard buffer gets, as the machine makes them.
  void keep(const pc::KeyBytes& key) {
    for (int k = 0; k < key.count; ++k) text += "key " + std::to_string(key.bytes[k]) + "\n";
  }
};

std::string decoded(const char* term, const std::string& bytes) {
  FedTerminal terminal(term);
  EXPECT_TRUE(terminal.ready()) << term;
  InputDecoder decoder = terminal.decoder();
  Received received;
  terminal.feed(bytes, decoder, received);
  return received.text;
}

struct Case {
  const char* term;
  std::string bytes;
  std::string expected;
};

TEST(TerminalDecoder, KeysAndMouseReportsInBothForms) {
  const Case cases[] = {
      {"xterm-256color", "a\x1b[A\r", "key 97\nkey 0\nkey 72\nkey 13\n"},
      // The keys as each terminal's terminfo entry names them, and the common forms.
      {"xterm-256color", "\x1bOP\x1b[1;2P\x1b[15~\x1bOH\x1b[4~",
       "key 0\nkey 59\nkey 0\nkey 84\nkey 0\nkey 63\nkey 0\nkey 71\nkey 0\nkey 79\n"},
      {"linux", "\x1b[[A\x1b\t", "key 0\nkey 59\nkey 0\nkey 15\n"},
      {"xterm-256color", "\x1bOM\x7f\x1b[Z", "key 13\nkey 8\nkey 0\nkey 15\n"},
      // The keypad in application mode: its digits and signs are characters.
      {"xterm-256color", "\x1bOq\x1bOr\x1bOy\x1bOp\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn\x1bOl",
       "key 49\nkey 50\nkey 57\nkey 48\nkey 43\nkey 45\nkey 42\nkey 47\nkey 46\nkey 44\n"},
      // Shift with the arrows, from terminfo and in the common form.
      {"xterm-256color", "\x1b[1;2A\x1b[1;2B\x1b[1;2D\x1b[1;2C", "key 0\nkey 72\nkey 0\nkey 80\nkey 0\nkey 75\nkey 0\nkey 77\n"},
      {"screen", "\x1b[1;2C", "key 0\nkey 77\n"},
      // Esc alone, or before a key that starts no sequence (Alt with a letter), is the Esc key.
      {"xterm-256color", "\x1b", "key 27\n"},
      {"xterm-256color", "\x1bx\x1b\x1b", "key 27\nkey 120\nkey 27\nkey 27\n"},
      {"xterm-256color", "\xc4\x8d\xc5\x98!", "key 135\nkey 158\nkey 33\n"},
      {"xterm-256color", "\x1b[<2;11;6M", "at 80 40\nbuttons 2\n"},
      {"xterm-256color", "\x1b[<0;11;6M\x1b[<0;11;6m", "at 80 40\nbuttons 1\nat 80 40\nbuttons 0\n"},
      {"xterm-256color", "\x1b[<35;1;1M", "at 0 0\n"},
      // A drag moves the pointer and keeps the button; the wheel is no button.
      {"xterm-256color", "\x1b[<2;1;1M\x1b[<34;3;2M\x1b[<64;3;2M\x1b[<2;3;2m",
       "at 0 0\nbuttons 2\nat 16 8\nat 16 8\nat 16 8\nbuttons 0\n"},
      // X10 form: button, column and row each 32 plus their value, 1-based; button 3 is a
      // release of whatever is held. Either form is read from any terminal.
      {"xterm-r6", "\x1b[M +,", "at 80 88\nbuttons 1\n"},
      {"xterm-256color", "\x1b[M\"!!\x1b[M #!\x1b[M#!!", "at 0 0\nbuttons 2\nat 16 0\nbuttons 3\nat 0 0\nbuttons 0\n"},
      // A coordinate beyond any terminal's size stops at the largest cell a terminal has.
      {"xterm-256color", "\x1b[<35;300000000;2000000000M", "at 524280 524280\n"},
      {"xterm-256color", "\x1b[<35;268435457;1M", "at 524280 0\n"},
      {"xterm-256color", "\x1b[<0;0;0M", "at 0 0\nbuttons 1\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(decoded(c.term, c.bytes), c.expected) << c.bytes.substr(1);
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

// What looks like a mouse report, a key or a character and is none is dropped whole, and
// what comes after it still arrives.
TEST(TerminalDecoder, MalformedInputIsDropped) {
  const Case cases[] = {
      {"xterm-256color", "\x1b[<0" + repeated(";8", 32) + "Ma", "key 97\n"},
      {"xterm-256color", "\x1b[<0" + repeated(";8", 32), ""},
      {"xterm-r6", "\x1b[<0" + repeated(";8", 32) + "Ma", "key 97\n"},
      // Longer than any sequence: dropped whole, its end as well, however far off.
      {"xterm-256color", "\x1b[" + repeated("1;", 199) + "Ma", "key 97\n"},
      {"xterm-256color", "\x1b[<0" + repeated(";8", 2000) + "Mb", "key 98\n"},
      {"xterm-256color", "\x1b[" + repeated("9", 300) + " qc", "key 99\n"},
      {"xterm-256color", "\x1b[" + repeated("9", 300) + "\r", "key 13\n"},
      // Cut short: the reading ends rather than waiting for the rest.
      {"xterm-256color", "\x1b[<0;1", ""},
      {"xterm-256color", "\x1b[M ", ""},
      {"xterm-256color", "\x1b[", ""},
      {"xterm-256color", "\xc4", ""},
      // Broken off by a byte no report holds, which still counts.
      {"xterm-256color", "\x1b[<0;1\r", "key 13\n"},
      {"xterm-256color", "\x1b[<0;1;1Ma\x1b[<0;1Mb\x1b[<0;1;1;1Mc\x1b[<0;;1Md\x1b[<0:1;1Me",
       "at 0 0\nbuttons 1\nkey 97\nkey 98\nkey 99\nkey 100\nkey 101\n"},
      {"xterm-256color", "\x1b[<4294967296;1;1M", "at 0 0\n"},
      // Keys the game does not have: their sequences, not text.
      {"xterm-256color", "\x1b[1;5Aa\x1bOEb\x1b[200~c", "key 97\nkey 98\nkey 99\n"},
      // Bytes that are no UTF-8: a stray continuation, a lead without its rest, a surrogate,
      // an overlong form.
      {"xterm-256color", "\xff\xc4" "a\xed\xa0\x80" "b\xc0\xaf" "c\x80", "key 97\nkey 98\nkey 99\n"},
      // Overlong three- and four-byte forms, of '/' and of the last character one byte fewer
      // would hold: dropped whole, not read as the character they spell.
      {"xterm-256color", "\xe0\x80\xaf" "a\xe0\x9f\xbf" "b\xf0\x80\x80\xaf" "c\xf0\x8f\xbf\xbf" "d",
       "key 97\nkey 98\nkey 99\nkey 100\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(decoded(c.term, c.bytes), c.expected) << c.bytes.substr(1);
}

}  // namespace
