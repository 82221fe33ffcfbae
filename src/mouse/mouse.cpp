/*
 * Converts between the driver's coordinates and text cells, 8 units to a cell each way, and builds
 * the click waits by polling mouse_read.
 */
#include "mouse/mouse.h"

#include "pc/machine.h"
#include "text/catalogue.h"

namespace mouse {

void cue_click() { pc::machine().say(pc::TextKind::cue, text::translated("Klikni."_k)); }

void mouse_reset() { pc::machine().mouse_reset(); }
void mouse_show() { pc::machine().mouse_show(); }
void mouse_hide() { pc::machine().mouse_hide(); }

void mouse_read(MouseState& state) {
  const auto r = pc::machine().mouse_read();
  state.buttons = static_cast<std::int16_t>(r.bx);
  state.column = static_cast<std::int16_t>(r.cx >> 3);
  state.row = static_cast<std::int16_t>(r.dx >> 3);
}

void mouse_limit(int left, int top, int right, int bottom) {
  // Cell 79 becomes 632, which mouse_read turns back into 79.
  pc::machine().mouse_horizontal_limits(left * 8, right * 8);
  pc::machine().mouse_vertical_limits(top * 8, bottom * 8);
}

void wait_click(std::int16_t& result) {
  pc::Machine& m = pc::machine();
  m.goto_xy(80, 25);
  result = 0;
  MouseState state;
  cue_click();
  do {
    mouse_read(state);
    if (m.key_pressed()) {
      if (m.read_key() == 27) result = 1;
      // Nonzero ends the loop, and not being 2 keeps a key from counting as the right button; the
      // last loop then overwrites it with real reads.
      state.buttons = 9;  // ended by a key
    }
  } while (state.buttons == 0);
  if (state.buttons == right_button) result = 1;
  while (m.key_pressed()) m.read_key();
  while (state.buttons != 0) mouse_read(state);
}

void wait_full_click() {
  MouseState state;
  // Forces a first read, so a button still held is waited out before the cue.
  state.buttons = 1;
  while (state.buttons != 0) mouse_read(state);
  cue_click();
  while (state.buttons == 0) mouse_read(state);
  while (state.buttons != 0) mouse_read(state);
}

}  // namespace mouse
