// Bytes a terminal sends, through curses and the host's decoder, as the PC receives them.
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
  InputDecoder decoder;
  Received received;
  terminal.feed(bytes, decoder, received);
  return received.text;
}

TEST(TerminalDecoder, KeysAndMouseReportsInBothForms) {
  struct Case {
    const char* term;
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"xterm-256color", "a\x1b[A\r", "key 97\nkey 0\nkey 72\nkey 13\n"},
      {"xterm-256color", "\x1b[<2;11;6M", "at 80 40\nbuttons 2\n"},
      {"xterm-256color", "\x1b[<0;11;6M\x1b[<0;11;6m", "at 80 40\nbuttons 1\nbuttons 0\n"},
      // A report cut short ends the reading rather than waiting for its rest.
      {"xterm-256color", "\x1b[<0;1", "at 0 0\n"},
      {"xterm-256color", "\x1b[<35;1;1M", "at 0 0\n"},
      // X10 form: button, column and row each 32 plus their value, 1-based.
      {"xterm-r6", "\x1b[M +,", "at 80 88\nbuttons 1\n"},
      // A coordinate beyond any terminal's size stops at the largest cell a terminal has.
      {"xterm-256color", "\x1b[<35;300000000;2000000000M", "at 524280 524280\n"},
      {"xterm-256color", "\x1b[<35;268435457;1M", "at 524280 0\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(decoded(c.term, c.bytes), c.expected) << c.bytes.substr(1);
}

}  // namespace
