#include "hosts/terminal/mouse_buttons.h"

#include <array>

#include "pc/host.h"

namespace hosts::terminal {
namespace {

struct ButtonEvents {
  mmask_t pressed, released;
  std::uint16_t bit;
};

// Curses counts the buttons from the left: button 2 is the middle one.
constexpr std::array<ButtonEvents, 3> buttons = {{
    {BUTTON1_PRESSED, BUTTON1_RELEASED, pc::left_button},
    {BUTTON2_PRESSED, BUTTON2_RELEASED, pc::middle_button},
    {BUTTON3_PRESSED, BUTTON3_RELEASED, pc::right_button},
}};

}  // namespace

bool MouseButtons::update(mmask_t event) {
  const std::uint16_t before = word();
  for (const ButtonEvents& b : buttons) {
    if (event & b.pressed) held_ |= b.bit;
    if (event & b.released) {
      held_ &= static_cast<std::uint16_t>(~b.bit);
      ignored_ &= static_cast<std::uint16_t>(~b.bit);
    }
  }
  return word() != before;
}

}  // namespace hosts::terminal
