#include "hosts/window/sdl_session.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "hosts/window/x11_errors.h"

namespace hosts::window {

namespace {

// SDL falls back to drivers that draw nowhere when no display answers; a player who
// asked for none by name gets the terminal hint instead of an invisible window.
bool draws_nowhere(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

[[noreturn]] void no_display(const std::string& why) {
  throw std::runtime_error("cannot open a window (" + why + "); play in the terminal instead: vrbol");
}

}  // namespace

SdlSession::SdlSession() {
  const bool driver_named = std::getenv("SDL_VIDEODRIVER");
#ifndef _WIN32
  // X11 and Wayland name their display in the environment; Windows has its desktop without.
  if (!driver_named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    no_display("neither DISPLAY nor WAYLAND_DISPLAY is set");
  // The window is the game's, whichever program opens it: the desktop entry and the task bar
  // know it by vrbol, not by vrbol-window (SDL names it after the binary). A name the player
  // set stays.
  setenv("SDL_VIDEO_X11_WMCLASS", "vrbol", 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", "vrbol", 0);
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) no_display(SDL_GetError());
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (draws_nowhere(driver) && !driver_named)) {
    SDL_Quit();
    no_display("no display found");
  }
  tolerate_gone_windows();
}

SdlSession::~SdlSession() { SDL_Quit(); }

}  // namespace hosts::window
