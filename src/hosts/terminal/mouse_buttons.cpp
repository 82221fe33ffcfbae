#include "hosts/terminal/mouse_buttons.h"

#include "pc/input.h"

namespace hosts::terminal {
namespace {

// The low two bits of a button code: left, middle, right, or a release that does not say
// of which button (so every button is up).
constexpr std::uint16_t button_bits[] = {pc::left_button, pc::middle_button, pc::right_button,
                                         pc::left_button | pc::middle_button | pc::right_button};
constexpr int motion = 32, wheel_and_more = 64 | 128;

}  // namespace

bool MouseButtons::update(const MouseReport& report) {
  if (report.button & (motion | wheel_and_more)) return false;
  const int which = report.button & 3;
  const std::uint16_t bit = button_bits[which];
  const std::uint16_t before = word();
  if (report.released || which == 3) {
    held_ &= static_cast<std::uint16_t>(~bit);
    ignored_ &= static_cast<std::uint16_t>(~bit);
  } else {
    held_ |= bit;
  }
  return word() != before;
}

}  // namespace hosts::terminal
