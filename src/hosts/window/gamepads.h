// The gamepads plugged in, read through SDL's game controller API. SDL would look at an
// open pad a thousand times a second from inside its wait; here the host looks at the
// pads itself at the display's rate, and only while one is plugged in and the window is
// in front: with no pad, waiting wakes for nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "hosts/gamepad/pad_pointer.h"

namespace hosts::window {

// How often a plugged-in pad is looked at: the display's rate.
constexpr Uint64 pad_look_ms = 16;
// How often Windows' news of a pad plugged in is looked at (0: the system wakes the host).
#ifdef _WIN32
constexpr Uint64 windows_device_look_ms = 3000;
#else
constexpr Uint64 windows_device_look_ms = 0;
#endif

class Gamepads {
 public:
  // Needs SDL; a system without joystick support simply has no pads.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // The event that says a device came or went, sent by the watcher of the system's input
  // devices so that a wait ends for a pad plugged in.
  static Uint32 devices_changed_event();
  // That event, or SDL's word that a pad came or went: the next look opens or closes it.
  static bool is_device_event(Uint32 type);
  void devices_changed() { look_for_devices_ = true; }

  // Opens the pads that came and closes those gone, when it is time to look; reads the
  // open ones and hands the change to the game. Cheap when it is not yet time.
  void update(Uint64 now_ms, pc::InputSink& game);
  // Milliseconds until the pads want looking at again; -1 when none is open (or the window
  // is behind others or hidden, when a pad is not what the player is using).
  std::int64_t ms_until_look(Uint64 now_ms) const;
  void set_in_front(bool in_front) { in_front_ = in_front; }

 private:
  void open_new_pads();
  gamepad::PadState read() const;

  bool available_ = false;
  bool in_front_ = true;
  bool look_for_devices_ = true;
  Uint64 looked_ms_ = 0;
  std::vector<SDL_GameController*> pads_;
  gamepad::PadPointer pointer_;
  struct Watcher;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace hosts::window
