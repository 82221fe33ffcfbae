// The driver's button word, kept from the mouse events that curses reports: a motion report
// says nothing about the buttons held during it, and a press and release that reach curses
// together come as one click.
#pragma once

#include <curses.h>

#include <array>
#include <cstdint>

namespace hosts::terminal {

// The button words one event leads to, in order.
struct ButtonChanges {
  std::array<std::uint16_t, 18> words{};  // three buttons, each up to a triple click
  int count = 0;
};

class MouseButtons {
 public:
  ButtonChanges update(mmask_t event);
  // The buttons held and not ignored.
  std::uint16_t word() const { return held_ & ~ignored_; }
  // These buttons count as up until they are released.
  void ignore(std::uint16_t buttons) { ignored_ |= buttons & held_; }

 private:
  void press(std::uint16_t bit, ButtonChanges& changes);
  void release(std::uint16_t bit, ButtonChanges& changes);

  std::uint16_t held_ = 0, ignored_ = 0;
};

}  // namespace hosts::terminal
