// Steps that many room actions share.
#pragma once

#include "screen/pictures.h"
#include "screen/windows.h"
#include "shell/room.h"
#include "state/menu_bar.h"

namespace shell {

// The room's picture again, then the menu bar over its bottom row (its result is kept in
// the menu result but not examined here).
inline void redraw(RoomContext& ctx, text::Bytes picture) {
  screen::show_picture(picture);
  state::menu_bar(ctx.menu_result, ctx.state);
}

// Reads the mouse until no button is held.
inline void wait_release(RoomContext& ctx) {
  while (ctx.mouse.buttons != 0) mouse::mouse_read(ctx.mouse);
}

}  // namespace shell
