#include "hosts/terminal/mouse_buttons.h"

#include "pc/host.h"

namespace hosts::terminal {
namespace {

struct ButtonEvents {
  mmask_t pressed, released, clicked, double_clicked, triple_clicked;
  std::uint16_t bit;
};

// Curses counts the buttons from the left: button 2 is the middle one.
constexpr std::array<ButtonEvents, 3> buttons = {{
    {BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, BUTTON1_DOUBLE_CLICKED, BUTTON1_TRIPLE_CLICKED,
     pc::left_button},
    {BUTTON2_PRESSED, BUTTON2_RELEASED, BUTTON2_CLICKED, BUTTON2_DOUBLE_CLICKED, BUTTON2_TRIPLE_CLICKED,
     pc::middle_button},
    {BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, BUTTON3_DOUBLE_CLICKED, BUTTON3_TRIPLE_CLICKED,
     pc::right_button},
}};

}  // namespace

ButtonChanges MouseButtons::update(mmask_t event) {
  ButtonChanges changes;
  for (const ButtonEvents& b : buttons) {
    if (event & b.pressed) press(b.bit, changes);
    if (event & b.released) release(b.bit, changes);
    const int clicks = (event & b.triple_clicked) ? 3 : (event & b.double_clicked) ? 2 : (event & b.clicked) ? 1 : 0;
    for (int k = 0; k < clicks; ++k) {
      press(b.bit, changes);
      release(b.bit, changes);
    }
  }
  return changes;
}

void MouseButtons::press(std::uint16_t bit, ButtonChanges& changes) {
  const std::uint16_t before = word();
  held_ |= bit;
  if (word() != before) changes.words[changes.count++] = word();
}

void MouseButtons::release(std::uint16_t bit, ButtonChanges& changes) {
  const std::uint16_t before = word();
  held_ &= static_cast<std::uint16_t>(~bit);
  ignored_ &= static_cast<std::uint16_t>(~bit);
  if (word() != before) changes.words[changes.count++] = word();
}

}  // namespace hosts::terminal
