#include "hosts/window/window_host.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "hosts/help/help_gate.h"
#include "hosts/screenshot/screenshot.h"
#include "hosts/window/display.h"
#include "hosts/window/gamepads.h"
#include "hosts/window/keys.h"
#include "hosts/window/sdl_session.h"
#include "hosts/window/speaker.h"
#include "hosts/window/wake.h"
#include "hosts/window/window_entry.h"
#include "hosts/registry/frame_times.h"
#include "platform/utf8_path.h"
#include "vga/vga.h"

namespace hosts {

namespace {

using Clock = std::chrono::steady_clock;

// How long the window's title tells where a screenshot went, and the event that ends it.
constexpr Uint32 title_note_ms = 4000;

// How often the X connection is asked for events while the game polls without waiting.
constexpr Uint64 busy_pump_ms = 5;
Uint32 title_reset_event() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

class WindowHost : public pc::Host {
 public:
  explicit WindowHost(const WindowOptions& options)
      : devices_(std::in_place, window::DisplayOptions{options.fullscreen, options.scale}),
        game_directory_(options.game_directory),
        gate_([this](HostAction action) { return host_key(action); }, window_keys(),
              {game_directory_, options.settings_file}) {
    gate_.set_high_contrast(options.high_contrast);
  }

  pc::PointingDevice pointing_device() const override { return pc::PointingDevice::driver; }

  void poll(pc::InputSink& sink) override {
    take_events(sink);
    look_at_pads(sink);
    follow_blink();
  }

  void present(const pc::Frame& frame) override {
    show(frame);
    blinking_ = vga::blinking(frame_);
  }

  // Sleeps until an event, the next flip of what blinks, or the speaker's rest.
  void wait(pc::InputSink& sink, bool) override {
    if (!take_events(sink)) {
      SDL_Event event;
      const Uint64 now_ms = SDL_GetTicks64();
      const std::int64_t rest_ms = devices_->speaker.ms_until_rest(now_ms);
      const std::int64_t pads_ms = devices_->pads.ms_until_look(now_ms);
      const bool woken = SDL_WaitEventTimeout(
          &event, window::sleep_ms({until_blink_us(), rest_ms < 0 ? -1 : rest_ms * 1000, pads_ms < 0 ? -1 : pads_ms * 1000}));
      pumped_ms_ = SDL_GetTicks64();
      if (woken) {
        handle(event, sink);
        take_events(sink);
      }
    }
    look_at_pads(sink);
    follow_blink();
    devices_->speaker.rest(SDL_GetTicks64());
  }

  void delay(pc::InputSink& sink, int milliseconds) override {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    take_events(sink);
    for (Clock::time_point now; (now = Clock::now()) < end;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
      const std::int64_t pads_ms = devices_->pads.ms_until_look(SDL_GetTicks64());
      SDL_Event event;
      const bool woken =
          SDL_WaitEventTimeout(&event, window::sleep_ms({until_blink_us(), left * 1000, pads_ms < 0 ? -1 : pads_ms * 1000}));
      pumped_ms_ = SDL_GetTicks64();
      if (woken) {
        handle(event, sink);
        take_events(sink);
      }
      look_at_pads(sink);
      follow_blink();
    }
  }

  void tone(int hz) override { devices_->speaker.tone(hz); }
  void silence() override { devices_->speaker.silence(); }

  // Whatever the ending, the window closes: the game's last screen goes with it.
  void finish(pc::Ending, const pc::Frame&) override { devices_.reset(); }

 private:
  // Hands over everything pending; true if any of it was input for the game. Asking the X
  // server for more costs some forty system calls, and the game reads the mouse thousands
  // of times a second: each wait asks (SDL_WaitEventTimeout), and a read only when the last
  // ask is a while ago, so that a game busy drawing still gets its input.
  bool take_events(pc::InputSink& sink) {
    const Uint64 now_ms = SDL_GetTicks64();
    if (now_ms - pumped_ms_ >= busy_pump_ms) {
      SDL_PumpEvents();
      pumped_ms_ = now_ms;
    }
    bool input = false;
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;)
      input |= handle(event, sink);
    return input;
  }

  // Every event passes the help's gate on its way to the game.
  bool handle(const SDL_Event& event, pc::InputSink& game) {
    const bool input = handle_for_game(event, gate_.over(game));
    if (gate_.take_change()) show(frame_);
    return input;
  }

  // The pads' buttons pass the help's gate too: Back asks for the help as F1 does.
  void look_at_pads(pc::InputSink& game) {
    devices_->pads.update(SDL_GetTicks64(), gate_.over(game));
    if (gate_.take_change()) show(frame_);
  }

  bool handle_for_game(const SDL_Event& event, pc::InputSink& sink) {
    if (event.type == title_reset_event()) {
      devices_->display.set_title("vrbol");
      return false;
    }
    if (window::Gamepads::is_device_event(event.type)) {
      devices_->pads.devices_changed();
      return false;
    }
    switch (event.type) {
      case SDL_QUIT: throw pc::HostClosed{pc::Ending::halt};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw pc::HostClosed{pc::Ending::halt};
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
          devices_->display.refresh();
        follow_focus(event.window.event);
        return false;
      case SDL_MOUSEMOTION: return move_pointer(event.motion.x, event.motion.y, sink);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        move_pointer(event.button.x, event.button.y, sink);
        const std::uint16_t bit = button_bit(event.button.button);
        const std::uint16_t buttons = event.type == SDL_MOUSEBUTTONDOWN ? buttons_ | bit : buttons_ & ~bit;
        if (buttons == buttons_) return false;
        buttons_ = buttons;
        sink.buttons_changed(buttons_);
        return true;
      }
      case SDL_KEYDOWN: return key_down(event.key, sink);
      case SDL_TEXTINPUT:  // follows the key press that brings it, repeated or not
        window::type_text(event.text.text, sink, text_repeats_);
        return true;
      default: return false;
    }
  }

  // A pad is read only while the window is in front and shown: behind other windows, the
  // player is not playing with it.
  void follow_focus(Uint8 what) {
    switch (what) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED: devices_->pads.set_in_front(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: devices_->pads.set_in_front(false); break;
      default: break;
    }
  }

  static std::uint16_t button_bit(Uint8 button) {
    switch (button) {
      case SDL_BUTTON_LEFT: return pc::left_button;
      case SDL_BUTTON_RIGHT: return pc::right_button;
      case SDL_BUTTON_MIDDLE: return pc::middle_button;
      default: return 0;
    }
  }

  bool move_pointer(int x, int y, pc::InputSink& sink) {
    const window::VirtualPixel at = devices_->display.pointer_at(x, y);
    if (at == pointer_) return false;
    pointer_ = at;
    sink.pointer_moved(at.x, at.y);
    return true;
  }

  // Every key goes through the gate, which gives the window its own (full screen, the
  // aspect, the screenshot, as bound) and the game the rest.
  bool key_down(const SDL_KeyboardEvent& key, pc::InputSink& sink) {
    text_repeats_ = key.repeat != 0;
    return window::type_key(key.keysym.sym, key.keysym.mod, sink, text_repeats_);
  }

  bool host_key(HostAction action) {
    switch (action) {
      case HostAction::screenshot: take_screenshot(); return true;
      case HostAction::fullscreen: devices_->display.toggle_fullscreen(); return true;
      case HostAction::aspect: devices_->display.toggle_aspect(); return true;
      default: return false;
    }
  }

  // The game's screen as it is shown, to the player's pictures; the window's title says
  // where for a few seconds, and stderr for good.
  void take_screenshot() {
    std::string note;
    try {
      const std::filesystem::path saved =
          screenshot::save(frame_, screenshot::pictures_directory(game_directory_));
      note = "screenshot saved as " + platform::utf8_of(saved);
    } catch (const std::exception& e) {
      note = std::string("no screenshot: ") + e.what();
    }
    std::cerr << "vrbol: " << note << '\n';
    devices_->display.set_title(("vrbol: " + note).c_str());
    SDL_AddTimer(title_note_ms, [](Uint32, void*) -> Uint32 {
      SDL_Event reset{};
      reset.type = title_reset_event();
      SDL_PushEvent(&reset);
      return 0;
    }, nullptr);
  }

  std::int64_t elapsed_us() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started_).count();
  }

  // Microseconds to the next flip of what blinks on the screen; -1 when nothing does.
  std::int64_t until_blink_us() const {
    const std::int64_t now = elapsed_us();
    const std::int64_t next = vga::next_phase_change(now, blinking_);
    return next < 0 ? -1 : next - now;
  }

  void follow_blink() {
    if (blinking_.any()) show(frame_);
  }

  // Shows `frame` in the phase of now (with the help over it while that is open),
  // repainting only the cells that look different from what is on the screen (none for a
  // pointer that moved within its cell).
  void show(const pc::Frame& frame) {
    const vga::Phase phase = vga::phase_at(elapsed_us());
    frame_ = frame;
    const pc::Frame next = gate_.shown(frame_);
    const pc::CellSet cells = vga::changed_cells(on_screen_, shown_phase_, next, phase);
    on_screen_ = next;
    shown_phase_ = phase;
    if (cells.none()) return;
    devices_->display.show(on_screen_, shown_phase_, cells);
    frame_times_.shown();
  }

  // Declared in the order they open; they close in reverse, SDL itself last.
  struct Devices {
    explicit Devices(const window::DisplayOptions& options) : display(options) {}
    window::SdlSession session;
    window::Display display;
    window::Speaker speaker;
    window::Gamepads pads;
  };
  std::optional<Devices> devices_;
  std::filesystem::path game_directory_;
  help::HelpGate gate_;
  Clock::time_point started_ = Clock::now();
  pc::Frame frame_ = blank_frame();      // the game's
  pc::Frame on_screen_ = blank_frame();  // what the window shows: the game's, or the help over it
  vga::Blinking blinking_;
  FrameTimes frame_times_;
  vga::Phase shown_phase_;
  window::VirtualPixel pointer_{-1, -1};
  std::uint16_t buttons_ = 0;
  bool text_repeats_ = false;  // the last key press was the keyboard's own repeat
  Uint64 pumped_ms_ = 0;  // when the X connection was last asked for events (SDL_GetTicks64)

  static pc::Frame blank_frame() {
    pc::Frame frame;
    frame.cursor_shape = 0x2000;
    return frame;
  }
};

}  // namespace

std::unique_ptr<pc::Host> make_window_host(const WindowOptions& options) {
  return std::make_unique<WindowHost>(options);
}

}  // namespace hosts
