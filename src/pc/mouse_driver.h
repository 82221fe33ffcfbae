// The INT 33h mouse driver: virtual pixels (8 per text cell), a hide counter, limits that
// clamp the pointer, and a queue of button changes so that no click is ever lost.
#pragma once

#include <cstdint>
#include <deque>

namespace pc {

class MouseDriver {
 public:
  struct Registers {  // what function 3 returns
    std::uint16_t bx, cx, dx;
  };

  // -- the host's side --
  void host_moved(int x, int y);
  void host_buttons(std::uint16_t buttons);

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
  int pointer_x() const;  // clamped, as the next read would report it
  int pointer_y() const;
  int hide_counter() const { return hide_counter_; }

 private:
  static constexpr std::size_t max_queued_changes = 64;

  bool answering_ = false;
  int hide_counter_ = -1;
  int host_x_ = 0, host_y_ = 0;
  int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 199;
  std::uint16_t buttons_ = 0;               // as the game last read them
  std::uint16_t host_buttons_ = 0;          // as the host last reported them
  std::deque<std::uint16_t> pending_;       // changes not yet read, oldest first
};

}  // namespace pc
