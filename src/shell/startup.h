// Start-up: make sure a mouse driver answers, confine the pointer, load the Czech font,
// then the new game. Also the font-loader run and the two ways the game ends.
#pragma once

#include "mouse/mouse.h"
#include "text/kstring.h"

namespace shell {

// The main program's own mouse copy, read by the start-up and by the first room group.
extern mouse::MouseState main_mouse;

void start_up();
void detect_mouse();
void run_font_loader(text::Bytes tail);

// The orderly end: cursor shown, text mode set anew, light grey on black, screen cleared.
[[noreturn]] void quit_game();
// The end at once: screen, colours, cursor and font stay as they are.
[[noreturn]] void halt_game();

}  // namespace shell
