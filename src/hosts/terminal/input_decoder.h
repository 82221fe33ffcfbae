// What the terminal sends, as curses decodes it from the input stream (keys, and SGR or
// X10 mouse reports), turned into what the PC's keyboard and mouse driver receive.
#pragma once

#include <curses.h>

#include <cstdint>

#include "hosts/terminal/mouse_buttons.h"
#include "pc/host.h"

namespace hosts::terminal {

// Sets up the current curses screen to decode input as the decoder expects: no echo, no
// line buffering, keys and the common key sequences as function keys, every mouse event.
// True when the terminal reports the mouse.
bool prepare_input();

class InputDecoder {
 public:
  // Reads everything curses has for the current screen without waiting; hands it to `sink`
  // unless that is null. True when anything reached the sink.
  bool read(pc::InputSink* sink);

  // The buttons as the terminal reports them, and as the sink last received them.
  MouseButtons& buttons() { return buttons_; }
  std::uint16_t delivered_buttons() const { return delivered_buttons_; }
  void deliver_buttons(pc::InputSink& sink);

 private:
  MouseButtons buttons_;
  std::uint16_t delivered_buttons_ = 0;
};

}  // namespace hosts::terminal
