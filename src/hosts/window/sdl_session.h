// SDL's video subsystem for the life of the window host, and nothing else: with no
// joystick or sensor subsystem, SDL_WaitEvent truly sleeps. Audio starts with the first
// tone (the speaker), and SDL_Quit here ends it too.
#pragma once

namespace hosts::window {

class SdlSession {
 public:
  SdlSession();  // throws std::runtime_error when there is no display to open a window on
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace hosts::window
