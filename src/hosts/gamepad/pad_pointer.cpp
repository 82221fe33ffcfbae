#include "hosts/gamepad/pad_pointer.h"

#include <algorithm>
#include <cmath>

#include "pc/frame.h"

namespace hosts::gamepad {

namespace {

// Where the menu bar's first item (Load) stands: the bottom row's first cells.
constexpr int menu_bar_row = pc::screen_rows - 1;
constexpr int menu_bar_first_column = 1;

}  // namespace

double cells_per_second(float lean) {
  const double beyond = (std::min(std::fabs(lean), 1.0f) - dead_zone) / (1 - dead_zone);
  return beyond <= 0 ? 0 : fastest_cells_per_second * beyond * beyond;
}

void PadPointer::update(const PadState& now, double elapsed_ms, pc::InputSink& game) {
  for (int k = 0; k < pad_buttons; ++k) {
    const auto b = static_cast<PadButton>(k);
    if (now[b] && !before_[b]) press(b, game);
    if (!now[b] && before_[b]) release(b, game);
  }
  before_ = now;
  const double vx = std::copysign(cells_per_second(now.stick_x), now.stick_x);
  const double vy = std::copysign(cells_per_second(now.stick_y), now.stick_y);
  const bool was_moving = moving_;
  moving_ = vx != 0 || vy != 0;
  if (!moving_) return;
  if (!was_moving) {  // the stick takes the pointer from wherever it stands now
    const pc::Frame frame = game.current_frame();
    x_ = frame.pointer_column * pc::mouse_pixels_per_cell + pc::mouse_pixels_per_cell / 2;
    y_ = frame.pointer_row * pc::mouse_pixels_per_cell + pc::mouse_pixels_per_cell / 2;
  }
  const double cells = elapsed_ms / 1000 * pc::mouse_pixels_per_cell;
  x_ = std::clamp(x_ + vx * cells, 0.0, double(pc::mouse_width - 1));
  y_ = std::clamp(y_ + vy * cells, 0.0, double(pc::mouse_height - 1));
  game.pointer_moved(static_cast<int>(x_), static_cast<int>(y_));
}

void PadPointer::press(PadButton b, pc::InputSink& game) {
  switch (b) {
    // Where the game reads keys alone, A (and Start) is Enter and B is Esc: a pad player can
    // end the save's name, and go on from a message that waits for a key.
    case PadButton::a:
      game.buttons_changed(buttons_ |= pc::left_button);
      game.key_from_pad(pc::Key::enter);
      break;
    case PadButton::b:
      game.buttons_changed(buttons_ |= pc::right_button);
      game.key_from_pad(pc::Key::escape);
      break;
    case PadButton::right_shoulder: game.key_pressed(pc::Key::tab, 0); break;
    case PadButton::left_shoulder: game.key_pressed(pc::Key::tab, pc::shift); break;
    case PadButton::start:
      game.pointer_at_cell(menu_bar_first_column, menu_bar_row);
      game.key_from_pad(pc::Key::enter);
      break;
    case PadButton::back: game.key_pressed(pc::Key::f1, 0); break;
    case PadButton::dpad_up: step_cell(0, -1, game); break;
    case PadButton::dpad_down: step_cell(0, 1, game); break;
    case PadButton::dpad_left: step_cell(-1, 0, game); break;
    case PadButton::dpad_right: step_cell(1, 0, game); break;
  }
}

void PadPointer::release(PadButton b, pc::InputSink& game) {
  if (b == PadButton::a) game.buttons_changed(buttons_ &= ~pc::left_button);
  if (b == PadButton::b) game.buttons_changed(buttons_ &= ~pc::right_button);
}

void PadPointer::step_cell(int columns, int rows, pc::InputSink& game) {
  const pc::Frame frame = game.current_frame();
  game.pointer_at_cell(std::clamp(frame.pointer_column + columns, 0, pc::screen_columns - 1),
                       std::clamp(frame.pointer_row + rows, 0, pc::screen_rows - 1));
}

}  // namespace hosts::gamepad
