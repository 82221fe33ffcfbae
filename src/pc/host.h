// The one interface between the emulated PC and the machine it runs on. A host delivers
// input, shows frames, sounds the speaker and tells the time; every DOS and BIOS rule
// lives in pc/, so a host never needs to know them, and never knows the game.
#pragma once

#include <cstdint>

#include "pc/frame.h"
#include "pc/keyboard.h"

namespace pc {

// Buttons as the driver's word: bit 0 left, bit 1 right, bit 2 middle.
enum Button : std::uint16_t { left_button = 1, right_button = 2, middle_button = 4 };

// What a host sees of the machine: where it sends its input, and the screen as it is now.
// Positions are absolute, in the driver's virtual pixels; a position off the screen is
// allowed (the pointer then rests at the edge, and a press there is no press). Keys come
// by name or as characters of text; the machine knows what DOS makes of them.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void pointer_moved(int x, int y) = 0;
  void pointer_at_cell(int column, int row) {
    pointer_moved(column * mouse_pixels_per_cell, row * mouse_pixels_per_cell);
  }
  virtual void buttons_changed(std::uint16_t buttons) = 0;
  virtual void key_pressed(Key key, unsigned modifiers) = 0;
  virtual void character_typed(char32_t c, unsigned modifiers) = 0;
  virtual Frame current_frame() const = 0;
};

// Whether a mouse driver answers the game.
enum class PointingDevice {
  driver,        // a driver is resident from the start
  needs_driver,  // a pointing device is there, but answers only once "mouse.exe" has run
  none,          // nothing ever answers
};

// How the program ended, for the host to leave its screen the right way.
enum class Ending {
  quit,    // quit_game: the ordinary text screen restored
  halt,    // halt_game: the last screen stays as it is
  script,  // a replay script ran out
};

// Thrown by a host from poll, wait or delay when the player ends the program from outside
// the game (closes the window, presses Ctrl-C, the terminal hangs up). It unwinds to main,
// which finishes the host with `ending`.
struct HostClosed {
  Ending ending = Ending::halt;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual PointingDevice pointing_device() const = 0;

  // Hands over the input that has arrived, without waiting. Called on every read of the
  // mouse and every key test; it must be cheap.
  virtual void poll(InputSink& sink) = 0;

  // Shows a frame. Called when the game starts waiting and the screen has changed.
  virtual void present(const Frame& frame) = 0;

  // The game is waiting and nothing new has come: block until input arrives or a short
  // while passes, then hand the input over. `for_key` says a key read waits on an empty
  // buffer (a scripted host moves its clock to the next command there).
  virtual void wait(InputSink& sink, bool for_key) = 0;

  // A pause of the game's own (Delay): the host keeps taking input meanwhile.
  virtual void delay(InputSink& sink, int milliseconds) = 0;

  // The speaker: a tone of `hz` until silenced.
  virtual void tone(int hz) = 0;
  virtual void silence() = 0;

  // Microseconds since midnight, local time (DOS's time of day).
  virtual std::int64_t time_of_day_us() = 0;

  // The program ends: leave the screen as `ending` says. Called once, last.
  virtual void finish(Ending ending, const Frame& last_frame) = 0;
};

}  // namespace pc
