/*
 * Puts a filter for two X error codes in front of the handler already installed, which still gets
 * all others.
 */
#include "hosts/window/x11_errors.h"

#include <SDL.h>

#include <cstring>

#ifdef VRBOL_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace hosts::window {

#ifdef VRBOL_HAVE_X11
namespace {

XErrorHandler sdl_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return sdl_handler ? sdl_handler(display, error) : 0;
}

}  // namespace

void tolerate_gone_windows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  // Call once: a second call would save on_x_error as its own predecessor, and other errors would
  // recurse.
  sdl_handler = XSetErrorHandler(on_x_error);
}
#else
void tolerate_gone_windows() {}
#endif

}  // namespace hosts::window
