// Start-up: tidy away unfinished saves, make sure a mouse driver answers, confine the pointer, load the Czech font,
// then the new game. Also the font-loader run and the two ways the game ends.
#pragma once

#include "shell/game.h"
#include "text/kstring.h"

namespace shell {

// Start-up, then a new game on `game`, played until it ends.
[[noreturn]] void start_up(Game& game);
// Resets the driver and reads it into `reading`; halts when no driver answers even after
// the fallback driver is loaded.
void detect_mouse(mouse::MouseState& reading);
void run_font_loader(text::Bytes tail);

// The orderly end: cursor shown, text mode set anew, light grey on black, screen cleared.
[[noreturn]] void quit_game();
// The end at once: screen, colours, cursor and font stay as they are.
[[noreturn]] void halt_game();

}  // namespace shell
