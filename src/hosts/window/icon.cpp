#include "hosts/window/icon.h"

#include <cstdint>
#include <iterator>

namespace hosts::window {

namespace {

constexpr int icon_side = 64;
// The icon picture as the build rendered it, 0xAARRGGBB row by row.
constexpr std::uint32_t icon_argb[] = {
#include "window_icon.inc"
};
static_assert(std::size(icon_argb) == icon_side * icon_side, "the build makes the window's icon 64x64");

}  // namespace

void set_icon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon_argb), icon_side, icon_side,
                                                         32, icon_side * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;  // a window without its icon is still the game's window
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace hosts::window
