// Any bytes from a terminal, decoded as the terminal host decodes them, for a terminal that
// sends SGR mouse reports and for one that sends the X10 form: the pointer the PC gets
// stays within what a terminal can hold, and only real buttons change.
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "hosts/terminal/fed_input.h"

namespace {

class Checked final : public pc::InputSink {
 public:
  void pointer_moved(int x, int y) override {
    fuzz::check(x >= 0 && y >= 0 && x <= 0xFFFF * 8 && y <= 0xFFFF * 8, "a pointer position no terminal has");
  }
  void buttons_changed(std::uint16_t buttons) override {
    fuzz::check((buttons & ~(pc::left_button | pc::right_button | pc::middle_button)) == 0, "a button no mouse has");
  }
  void key_pressed(pc::Key, unsigned) override {}
  void character_typed(char32_t c, unsigned) override {
    fuzz::check(pc::dos_character(c, 0).count > 0 || c < 0x20, "a character the game has no key for");
  }
  pc::Frame current_frame() const override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static hosts::terminal::FedTerminal sgr("xterm-256color"), x10("xterm-r6");
  for (hosts::terminal::FedTerminal* terminal : {&sgr, &x10}) {
    hosts::terminal::InputDecoder decoder = terminal->decoder();
    Checked sink;
    terminal->feed(bytes, decoder, sink);
  }
  return 0;
}
