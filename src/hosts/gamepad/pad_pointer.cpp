#include "hosts/gamepad/pad_pointer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "hosts/registry/host_keys.h"
#include "pc/frame.h"

namespace hosts::gamepad {

namespace {

// Presses the key in force for an action the pad button is bound to, which does what it does
// from the keyboard: the help's gate takes a host's key, the keyboard pointer its own. An
// action left with no key but pad buttons has nothing to press.
void press_key_of(const pc::KeyTable& table, std::size_t action, pc::InputSink& game) {
  const std::optional<pc::KeyChord> key = table.first_key(action);
  if (!key) return;
  if (key->named)
    game.key_pressed(key->key, key->modifiers);
  else
    game.character_typed(key->character, key->modifiers);
}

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
  const pc::KeyChord button = pc::KeyChord::of(b);
  if (const auto action = host_keys().action_of(button))
    press_key_of(host_keys(), *action, game);
  else if (const auto pointer = pc::pointer_keys().action_of(button))
    press_pointer_action(b, static_cast<pc::PointerAction>(*pointer), game);
}

// The pointer's moves and the menu go straight to the pointer, and a click holds its mouse
// button for as long as the pad's is held (a drag, as with a mouse); the rest press the key.
// Where the game reads keys alone, the click and the menu are Enter and the right click Esc:
// a pad player can end the save's name, and go on from a message that waits for a key.
void PadPointer::press_pointer_action(PadButton b, pc::PointerAction action, pc::InputSink& game) {
  using A = pc::PointerAction;
  switch (action) {
    case A::click:
      if (hold(b, pc::left_button, game)) game.key_from_pad(pc::Key::enter);
      break;
    case A::right_click:
      if (hold(b, pc::right_button, game)) game.key_from_pad(pc::Key::escape);
      break;
    case A::left: step_cell(-1, 0, game); break;
    case A::right: step_cell(1, 0, game); break;
    case A::up: step_cell(0, -1, game); break;
    case A::down: step_cell(0, 1, game); break;
    case A::far_left: step_cell(-pc::far_step_cells, 0, game); break;
    case A::far_right: step_cell(pc::far_step_cells, 0, game); break;
    case A::far_up: step_cell(0, -pc::far_step_cells, game); break;
    case A::far_down: step_cell(0, pc::far_step_cells, game); break;
    case A::menu:
      game.pointer_at_cell(pc::menu_bar_first_column, pc::menu_bar_row);
      game.key_from_pad(pc::Key::enter);
      break;
    default: press_key_of(pc::pointer_keys(), static_cast<std::size_t>(action), game); break;
  }
}

bool PadPointer::hold(PadButton b, std::uint16_t mouse_button, pc::InputSink& game) {
  holds_[static_cast<std::size_t>(b)] = mouse_button;
  if (buttons_ & mouse_button) return false;  // another pad button holds it already
  game.buttons_changed(buttons_ |= mouse_button);
  return true;
}

// A mouse button goes up when the last pad button that holds it does.
void PadPointer::release(PadButton b, pc::InputSink& game) {
  const std::uint16_t held = std::exchange(holds_[static_cast<std::size_t>(b)], 0);
  if (held == 0 || std::find(holds_.begin(), holds_.end(), held) != holds_.end()) return;
  game.buttons_changed(buttons_ &= ~held);
}

void PadPointer::step_cell(int columns, int rows, pc::InputSink& game) {
  const pc::Frame frame = game.current_frame();
  game.pointer_at_cell(std::clamp(frame.pointer_column + columns, 0, pc::screen_columns - 1),
                       std::clamp(frame.pointer_row + rows, 0, pc::screen_rows - 1));
}

}  // namespace hosts::gamepad
