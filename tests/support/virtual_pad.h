// SDL's virtual gamepad, which only the process that attached it sees: a pad with every
// button and axis of SDL's game controller, so that SDL maps it as one. Needs SDL's
// joystick support started (the window host starts it).
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace testing_support {

class VirtualPad {
 public:
  // SDL calls `look` (with `data`) each time it reads the pad, just before it takes the
  // pad's state: what `look` sets there is what that reading sees.
  explicit VirtualPad(void (*look)(void*) = nullptr, void* data = nullptr) {
    SDL_VirtualJoystickDesc desc{};
    desc.Update = look;
    desc.userdata = data;
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = "vrbol virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    joystick_ = SDL_JoystickOpen(index);
    id_ = SDL_JoystickInstanceID(joystick_);
  }
  ~VirtualPad() { unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down); }
  void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }
  void unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int k = 0; k < SDL_NumJoysticks(); ++k)
      if (SDL_JoystickGetDeviceInstanceID(k) == id_) SDL_JoystickDetachVirtual(k);
  }

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace testing_support
