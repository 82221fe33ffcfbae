// The INT 33h mouse driver: virtual pixels (8 per text cell), a hide counter, limits that
// clamp the pointer, and a queue of button changes so that no click is ever lost.
//
// The queue's rules, in one place:
// - Every change of the buttons between two readings is delivered, one per reading, each
//   with the position it was made at. A press that arrives together with the pointer's
//   arrival somewhere new is read as two readings: first the arrival, then the press, as
//   the two would have reached a DOS driver one after the other. A release that comes
//   with a move is read the same way: one reading of the button still held at the new
//   place (a drag), then the release. So the game never sees a press in the reading that
//   brings the pointer somewhere new, and a hotspot that acts on a press without testing
//   the pointer again acts exactly where one that tests it does; this is deliberate.
// - Every reading clamps the pointer into the limits. A reading that delivers a change of
//   the buttons also leaves the pointer there, where the click was made, so that when the
//   limits widen again it is not back under the button where the host last put it. Only
//   a report of a new position moves it; a host reporting the place it named last (with a
//   button, say) leaves it where it is.
// - A change of the buttons that a reading has delivered stays for `shortest_click_readings`
//   readings before the next one is delivered: a press and its release that a terminal or
//   a tablet sends in one report are a short click to the game, not a press gone before it
//   has looked twice. Counted in readings, not in time, the hold lasts exactly as long as
//   the game's loops need to see the press, and a click acts as soon as they have.
// - A press made with the pointer outside the 80x25 screen (a host may report positions
//   beyond it) is no press; its release, and every other release, is delivered.
// - Changes made since the game last read the mouse are past when it reads a key (during a
//   tone before the key read, or while that read waits): only the buttons' current state
//   is left (`forget_changes_since`).
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc/fixed_queue.h"
#include "pc/frame.h"

namespace pc {

class MouseDriver {
 public:
  struct Registers {  // what function 3 returns
    std::uint16_t bx, cx, dx;
  };

  // -- the host's side --
  void host_moved(int x, int y);  // virtual pixels; outside 0..639, 0..199 is off the screen
  void host_buttons(std::uint16_t buttons);
  // The pointer put somewhere by other means than the mouse (the keyboard).
  void move_to(int x, int y);

  // -- the driver's functions --
  void install() { answering_ = true; }
  bool answering() const { return answering_; }
  void reset();                                      // function 0
  void show();                                       // function 1
  void hide();                                       // function 2
  Registers read();                                  // function 3: consumes one button change
  void set_horizontal_limits(int min_x, int max_x);  // function 7
  void set_vertical_limits(int min_y, int max_y);    // function 8

  bool pointer_visible() const { return answering_ && hide_counter_ == 0; }
  int pointer_x() const;  // where the pointer is now, clamped into the limits
  int pointer_y() const;
  int hide_counter() const { return hide_counter_; }
  bool host_buttons_held() const { return pressed_ != 0; }

  // The game's loops see a press within three readings (a menu that reads the mouse again
  // after testing the keyboard); the rest is margin.
  static constexpr int shortest_click_readings = 12;

  // Readings waiting in the queue.
  std::size_t unread_changes() const { return pending_.size(); }
  // Drops the changes queued after the first `kept` and leaves the buttons' current state
  // for the next reading.
  void forget_changes_since(std::size_t kept);

 private:
  struct Change {
    std::uint16_t buttons;
    int x, y;  // where the pointer was
  };
  static constexpr std::size_t max_queued_changes = 64;

  void queue(std::uint16_t buttons);
  void pin_into_limits();
  int clamp_x(int x) const;
  int clamp_y(int y) const;

  bool answering_ = false;
  int hide_counter_ = -1;
  int reported_x_ = 0, reported_y_ = 0;  // where the host last said the pointer is
  int host_x_ = 0, host_y_ = 0;          // the pointer: moved by the host, held by a click
  int read_x_ = 0, read_y_ = 0;  // where the last reading put the pointer, in the limits
  int min_x_ = 0, max_x_ = mouse_width - 1, min_y_ = 0, max_y_ = mouse_height - 1;
  std::uint16_t buttons_ = 0;       // as the game last read them
  int held_readings_ = shortest_click_readings;  // readings since one last delivered a change of them
  std::uint16_t host_buttons_ = 0;  // as the host last reported them, less the ignored ones
  std::uint16_t pressed_ = 0;       // as the host last reported them
  std::uint16_t ignored_ = 0;       // pressed off the screen, ignored until released
  FixedQueue<Change, max_queued_changes> pending_;  // changes not yet read, oldest first
};

}  // namespace pc
