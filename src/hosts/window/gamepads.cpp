#include "hosts/window/gamepads.h"

#include <algorithm>
#include <cmath>
#include <thread>

#ifdef __linux__
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace hosts::window {

using gamepad::PadButton;

// On Linux SDL notices a pad plugged in only when it is asked; a thread watching the
// input devices' folder wakes the window's wait when a device comes or goes. (On Windows
// the system tells SDL's own window, which wakes the wait already.)
struct Gamepads::Watcher {
#ifdef __linux__
  Watcher() {
    watch_ = inotify_init1(IN_CLOEXEC);
    stop_ = eventfd(0, EFD_CLOEXEC);
    if (watch_ < 0 || stop_ < 0 || inotify_add_watch(watch_, "/dev/input", IN_CREATE | IN_DELETE | IN_ATTRIB) < 0) return;
    thread_ = std::thread([this] { run(); });
  }
  ~Watcher() {
    if (thread_.joinable()) {
      const std::uint64_t one = 1;
      [[maybe_unused]] const auto n = ::write(stop_, &one, sizeof one);
      thread_.join();
    }
    if (watch_ >= 0) close(watch_);
    if (stop_ >= 0) close(stop_);
  }
  void run() {
    for (;;) {
      pollfd fds[2] = {{watch_, POLLIN, 0}, {stop_, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents) return;
      alignas(inotify_event) char buffer[4096];
      if (::read(watch_, buffer, sizeof buffer) <= 0) continue;
      SDL_Event event{};
      event.type = devices_changed_event();
      SDL_PushEvent(&event);
    }
  }
  int watch_ = -1, stop_ = -1;
  std::thread thread_;
#endif
};

Uint32 Gamepads::devices_changed_event() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

Gamepads::Gamepads() {
  // Left to itself SDL would read an open pad a thousand times a second from inside its
  // wait, and look for new ones every three seconds: the host reads the pads itself, and
  // only hears from SDL that a pad came or went.
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  for (Uint32 type : {SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP,
                      SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP,
                      SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION, SDL_CONTROLLERTOUCHPADUP,
                      SDL_CONTROLLERSENSORUPDATE})
    SDL_EventState(type, SDL_IGNORE);
  available_ = true;
  watcher_ = std::make_unique<Watcher>();
}

bool Gamepads::is_device_event(Uint32 type) {
  return type == devices_changed_event() || type == SDL_JOYDEVICEADDED || type == SDL_JOYDEVICEREMOVED ||
         type == SDL_CONTROLLERDEVICEADDED || type == SDL_CONTROLLERDEVICEREMOVED;
}

Gamepads::~Gamepads() {
  watcher_.reset();
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::int64_t Gamepads::ms_until_look(Uint64 now_ms) const {
  if (!available_) return -1;
  if (look_for_devices_) return 0;
#ifdef _WIN32
  // Windows tells SDL of a device plugged in, but only SDL's own look acts on it.
  const Uint64 every_ms = pads_.empty() || !in_front_ ? windows_device_look_ms : pad_look_ms;
#else
  if (pads_.empty() || !in_front_) return -1;
  const Uint64 every_ms = pad_look_ms;
#endif
  const Uint64 due = looked_ms_ + every_ms;
  return due > now_ms ? static_cast<std::int64_t>(due - now_ms) : 0;
}

void Gamepads::update(Uint64 now_ms, pc::InputSink& game) {
  const std::int64_t wait = ms_until_look(now_ms);
  if (wait != 0) return;
  const double elapsed = looked_ms_ == 0 ? 0 : static_cast<double>(now_ms - looked_ms_);
  looked_ms_ = now_ms;
  SDL_GameControllerUpdate();  // reads the devices, and finds those that came or went
  if (look_for_devices_ || windows_device_look_ms > 0) {
    look_for_devices_ = false;
    open_new_pads();
  }
  const auto gone = std::remove_if(pads_.begin(), pads_.end(), [](SDL_GameController* pad) {
    if (SDL_GameControllerGetAttached(pad)) return false;
    SDL_GameControllerClose(pad);
    return true;
  });
  const bool lost = gone != pads_.end();
  pads_.erase(gone, pads_.end());
  if (pads_.empty() && lost) {
    pointer_.release_all(game);
    return;
  }
  if (!in_front_) return;
  pointer_.update(read(), elapsed, game);
}

void Gamepads::open_new_pads() {
  for (int k = 0; k < SDL_NumJoysticks(); ++k) {
    if (!SDL_IsGameController(k)) continue;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(k);
    const bool open = std::any_of(pads_.begin(), pads_.end(), [id](SDL_GameController* pad) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
    });
    if (open) continue;
    if (SDL_GameController* pad = SDL_GameControllerOpen(k)) pads_.push_back(pad);
  }
}

// Every pad counts: a button is held if any pad holds it, and the stick that leans most
// leads.
gamepad::PadState Gamepads::read() const {
  static constexpr std::pair<PadButton, SDL_GameControllerButton> buttons[] = {
      {PadButton::a, SDL_CONTROLLER_BUTTON_A},
      {PadButton::b, SDL_CONTROLLER_BUTTON_B},
      {PadButton::back, SDL_CONTROLLER_BUTTON_BACK},
      {PadButton::start, SDL_CONTROLLER_BUTTON_START},
      {PadButton::left_shoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
      {PadButton::right_shoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
      {PadButton::dpad_up, SDL_CONTROLLER_BUTTON_DPAD_UP},
      {PadButton::dpad_down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {PadButton::dpad_left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {PadButton::dpad_right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
      {PadButton::x, SDL_CONTROLLER_BUTTON_X},
      {PadButton::y, SDL_CONTROLLER_BUTTON_Y},
      {PadButton::left_stick, SDL_CONTROLLER_BUTTON_LEFTSTICK},
      {PadButton::right_stick, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
  };
  gamepad::PadState state;
  for (SDL_GameController* pad : pads_) {
    for (const auto& [ours, sdl] : buttons)
      if (SDL_GameControllerGetButton(pad, sdl)) state.set(ours, true);
    const float x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
    const float y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
    if (std::hypot(x, y) > std::hypot(state.stick_x, state.stick_y)) state.stick_x = x, state.stick_y = y;
  }
  return state;
}

}  // namespace hosts::window
