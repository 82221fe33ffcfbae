// The driver's button word, kept from the presses and releases that curses reports: a
// motion report says nothing about the buttons held during it.
#pragma once

#include <curses.h>

#include <cstdint>

namespace hosts::terminal {

class MouseButtons {
 public:
  // Takes one curses mouse event; true when the button word changed.
  bool update(mmask_t event);
  // The buttons held and not ignored.
  std::uint16_t word() const { return held_ & ~ignored_; }
  // These buttons count as up until they are released.
  void ignore(std::uint16_t buttons) { ignored_ |= buttons & held_; }

 private:
  std::uint16_t held_ = 0, ignored_ = 0;
};

}  // namespace hosts::terminal
