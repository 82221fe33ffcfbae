#include "hosts/terminal/input_decoder.h"

#include <algorithm>

#include "hosts/terminal/key_input.h"

namespace hosts::terminal {
namespace {

// A terminal's size is a 16-bit count of cells; a report beyond that is garbage, and is
// clamped before the cell becomes a driver position.
constexpr int largest_cell = 0xFFFF;

int driver_position(int cell) { return std::clamp(cell, 0, largest_cell) * pc::mouse_pixels_per_cell; }

}  // namespace

bool prepare_input() {
  cbreak();  // Ctrl-C and Ctrl-Z stay signals
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  for (const KeySequence& k : common_key_sequences())
    if (key_defined(k.sequence) == 0) define_key(k.sequence, k.key);
  mouseinterval(0);  // presses and releases as they come (a pair read at once is still a click)
  return mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0;
}

bool InputDecoder::read(pc::InputSink* sink) {
  bool delivered = false;
  wint_t c = 0;
  for (int got; (got = wget_wch(stdscr, &c)) != ERR;) {
    if (got == KEY_CODE_YES && c == KEY_MOUSE) {
      MEVENT event{};
      if (getmouse(&event) != OK) continue;
      const ButtonChanges changes = buttons_.update(event.bstate);
      if (sink == nullptr) continue;
      sink->pointer_moved(driver_position(event.x), driver_position(event.y));
      for (int k = 0; k < changes.count; ++k) {
        delivered_buttons_ = changes.words[k];
        sink->buttons_changed(delivered_buttons_);
      }
      delivered = true;
      continue;
    }
    if (sink == nullptr) continue;
    delivered |= got == KEY_CODE_YES ? deliver_function_key(static_cast<int>(c), *sink)
                                     : deliver_character(static_cast<char32_t>(c), *sink);
  }
  return delivered;
}

void InputDecoder::deliver_buttons(pc::InputSink& sink) {
  delivered_buttons_ = buttons_.word();
  sink.buttons_changed(delivered_buttons_);
}

}  // namespace hosts::terminal
