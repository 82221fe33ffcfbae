// A gamepad turned into the keyboard pointer's few actions, which are all the game needs
// of a mouse: the left stick moves the pointer smoothly (faster the further it leans). The
// buttons do the actions they are bound to in the keyboard pointer's table and the hosts'
// (pointer_keys(), host_keys()), by default: the d-pad moves the pointer one cell, A is the
// left button and B the right one, the shoulder buttons go to the next and the previous
// target, Start puts the pointer on the menu bar's first item and Back asks for the help.
// Where the game reads keys alone, a button that clicks or goes to the menu is Enter and one
// that right-clicks is Esc. A host reads its pads as it likes and hands their state over; this decides what the game
// gets.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "pc/input.h"
#include "pc/key_bindings.h"

namespace hosts::gamepad {

using pc::PadButton;
using pc::pad_buttons;

struct PadState {
  std::bitset<pad_buttons> pressed;
  // The left stick, each axis from -1 (left, up) to 1 (right, down).
  float stick_x = 0, stick_y = 0;

  bool operator[](PadButton b) const { return pressed[static_cast<int>(b)]; }
  void set(PadButton b, bool down) { pressed[static_cast<int>(b)] = down; }
};

// A stick that leans less than this is at rest: no stick rests exactly at its centre.
constexpr float dead_zone = 0.25f;
// How fast the pointer goes with the stick fully over, in cells a second.
constexpr double fastest_cells_per_second = 40;

class PadPointer {
 public:
  // The pads' state now, `elapsed_ms` after the state before: the buttons pressed and
  // released since go to the game, and a leaning stick moves the pointer.
  void update(const PadState& now, double elapsed_ms, pc::InputSink& game);
  // The stick leans: the pointer moves on while time passes, so the host looks again at
  // the display's rate even if nothing else happens.
  bool moving() const { return moving_; }
  // All pads gone: what they held is let go.
  void release_all(pc::InputSink& game) { update(PadState{}, 0, game); }

 private:
  void press(PadButton b, pc::InputSink& game);
  void press_pointer_action(PadButton b, pc::PointerAction action, pc::InputSink& game);
  // False when another pad button holds that mouse button already.
  bool hold(PadButton b, std::uint16_t mouse_button, pc::InputSink& game);
  void release(PadButton b, pc::InputSink& game);
  void step_cell(int columns, int rows, pc::InputSink& game);

  PadState before_;
  std::uint16_t buttons_ = 0;  // the driver's word, as the pad holds it
  std::array<std::uint16_t, pad_buttons> holds_{};  // the mouse button each pad button holds
  bool moving_ = false;
  double x_ = 0, y_ = 0;  // where the stick has taken the pointer, in the driver's pixels
};

// How far a stick's lean moves the pointer in a second, in cells: nothing inside the dead
// zone, then rising with the square of the lean beyond it.
double cells_per_second(float lean);

}  // namespace hosts::gamepad
