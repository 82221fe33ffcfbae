/*
 * Brings the program from launch to a running game and ends it again. start_up must find a working
 * mouse before anything else uses the pointer, and does not return. Both endings throw
 * pc::ProgramEnded, so control unwinds through the room loops without their having to pass a
 * result up.
 */
#include "shell/startup.h"

#include "pc/machine.h"
#include "screen/text_screen.h"
#include "shell/new_game.h"
#include "state/save_load.h"
#include "text/catalogue.h"

namespace shell {

namespace {

// A driver answers when its reading lies on the screen with a plausible button word.
bool driver_answers(const mouse::MouseState& m) { return m.column <= 79 && m.row <= 24 && m.buttons <= 10; }

}  // namespace

void run_font_loader(text::Bytes tail) {
  pc::Machine& m = pc::machine();
  m.text_color(screen::black);
  m.clear_screen();
  m.run_program("csvga.com", tail);
}

void detect_mouse(mouse::MouseState& reading) {
  pc::Machine& m = pc::machine();
  mouse::mouse_reset();
  reading.column = reading.row = 0;
  // Pins the pointer to the single cell 5,5 for the test; start_up widens the range to the whole
  // screen afterwards.
  mouse::mouse_limit(5, 5, 5, 5);
  mouse::mouse_read(reading);
  m.text_color(screen::white);
  if (driver_answers(reading)) return;
  m.write_line(text::translated("MOUSE DRIVER NENALEZEN => POKUS O ZAVEDENI INTERNIHO M. DRIVERU."_k));
  m.run_program("mouse.exe", "");
  mouse::mouse_reset();
  mouse::mouse_read(reading);
  if (driver_answers(reading)) return;
  m.write_line(text::translated("MYS NENALEZENA => KONEC PROGRAMU"_k));
  m.say(pc::TextKind::window, text::translated("MYS NENALEZENA => KONEC PROGRAMU"_k));
  // Waits for a key so the message can be read before the program ends.
  m.read_key();
  halt_game();
}

void start_up(Game& game) {
  state::remove_unfinished_saves();
  detect_mouse(game.mouse);
  mouse::mouse_limit(0, 0, 79, 24);
  run_font_loader(" /f:7");
  // start_up is declared noreturn, so new_game has to end by throwing.
  new_game(game);
}

void quit_game() {
  pc::Machine& m = pc::machine();
  screen::cursor_show();
  screen::set_text_mode();
  m.text_color(screen::light_gray);
  m.text_background(screen::black);
  m.clear_screen();
  throw pc::ProgramEnded{pc::Ending::quit};
}

void halt_game() { throw pc::ProgramEnded{pc::Ending::halt}; }

}  // namespace shell
