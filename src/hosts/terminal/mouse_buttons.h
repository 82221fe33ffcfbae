// The driver's button word, kept from the terminal's mouse reports: a press or a release
// changes it; motion (with or without a button held), the wheel and buttons beyond the
// third do not.
#pragma once

#include <cstdint>

#include "hosts/terminal/input_sequences.h"

namespace hosts::terminal {

class MouseButtons {
 public:
  // True when the word changed.
  bool update(const MouseReport& report);
  // The buttons held and not ignored.
  std::uint16_t word() const { return held_ & ~ignored_; }
  // These buttons count as up until they are released.
  void ignore(std::uint16_t buttons) { ignored_ |= buttons & held_; }

 private:
  std::uint16_t held_ = 0, ignored_ = 0;
};

}  // namespace hosts::terminal
