// What the terminal sends (keys, and SGR or X10 mouse reports), read from its file
// descriptor and decoded here, turned into what the PC's keyboard and mouse driver receive.
// Curses sets the terminal's modes and switches mouse reporting on, but never reads input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/terminal/input_sequences.h"
#include "hosts/terminal/mouse_buttons.h"
#include "pc/host.h"

namespace hosts::terminal {

// Sets up the current curses screen for the input the decoder reads: no echo, no line
// buffering, the keypad sending its keys, every mouse event reported. True when the
// terminal reports the mouse.
bool prepare_input();

class InputDecoder {
 public:
  // Input from `fd` (which curses has set up), with the keys of the current curses
  // terminal. A sequence whose rest has not come yet waits `escape_wait_ms` for it.
  InputDecoder(int fd, int escape_wait_ms);

  // Reads what the terminal has sent without waiting, but for the rest of a sequence
  // begun, up to a bound (more is left for the next call); hands it to `sink` unless that
  // is null. True when anything reached it.
  bool read(pc::InputSink* sink);

  // The buttons as the terminal reports them, and as the sink last received them.
  MouseButtons& buttons() { return buttons_; }
  std::uint16_t delivered_buttons() const { return delivered_buttons_; }
  void deliver_buttons(pc::InputSink& sink);

 private:
  bool take_bytes(int timeout_ms);
  bool decode(pc::InputSink* sink, bool at_end);
  bool deliver(const InputPiece& piece, pc::InputSink& sink);

  int fd_;
  int escape_wait_ms_;
  std::vector<KeyString> keys_;
  std::string pending_;  // bytes read and not yet decoded: the start of a sequence at most
  bool in_overlong_ = false;  // the bytes that come are the rest of an overlong sequence
  MouseButtons buttons_;
  std::uint16_t delivered_buttons_ = 0;
};

}  // namespace hosts::terminal
