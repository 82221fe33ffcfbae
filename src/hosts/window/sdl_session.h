// SDL's video and audio subsystems for the life of the window host, and nothing else:
// with no joystick or sensor subsystem, SDL_WaitEventTimeout truly sleeps.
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
