// The one interface between the emulated PC and the machine it runs on. A host delivers
// input, shows frames, sounds the speaker and tells the time; every DOS and BIOS rule
// lives in pc/, so a host never needs to know them, and never knows the game.
#pragma once

#include <cstdint>
#include <ostream>

#include "pc/accessibility.h"
#include "pc/clock.h"
#include "pc/frame.h"
#include "pc/input.h"

namespace pc {

// Whether a mouse driver answers the game.
enum class PointingDevice {
  driver,        // a driver is resident from the start
  needs_driver,  // a pointing device is there, but answers only once "mouse.exe" has run
  none,          // nothing ever answers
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
  virtual std::int64_t time_of_day_us() { return local_time_of_day_us(); }

  // Where the machine writes its trace of platform events, if this host keeps one.
  virtual std::ostream* trace() { return nullptr; }

  // Where this host shows or says the game's texts itself (a page's live region and its
  // speech), beside the transcript and speech the command line asks for; nullptr if nowhere.
  virtual TextSink* texts() { return nullptr; }

  // The program ends: leave the screen as `ending` says. Called once, last.
  virtual void finish(Ending ending, const Frame& last_frame) = 0;
};

}  // namespace pc
