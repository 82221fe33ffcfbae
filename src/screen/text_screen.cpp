/*
 * Passes mode and cursor calls to the machine and draws the status line, which is translated first
 * because centring needs the translated length.
 */
#include "screen/text_screen.h"

#include "pc/machine.h"
#include "text/catalogue.h"

namespace screen {

void set_text_mode() { pc::machine().set_text_mode(); }
void cursor_hide() { pc::machine().set_cursor_shape(0x2607); }
void cursor_show() { pc::machine().set_cursor_shape(0x0506); }
void park_cursor() { pc::machine().goto_xy(80, 25); }

void show_status(text::Bytes czech) {
  const text::Bytes text = text::translated(czech);
  pc::Machine& m = pc::machine();
  m.text_color(black);
  m.text_background(light_gray);
  // A text of 48 characters starts at 40 - 24 = 16 and ends at column 63.
  m.goto_xy(40 - static_cast<int>(text.size()) / 2, 25);
  m.write(text);
  m.goto_xy(80, 25);
  m.say(pc::TextKind::label, text);
}

text::PString status_pair(text::Bytes item, text::Bytes label) {
  return text::concat(text::translated(item), text::translated(label));
}

}  // namespace screen
