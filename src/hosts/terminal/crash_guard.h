// A program that crashes while curses holds the terminal would leave it without echo, on
// the alternate screen, in keypad mode and reporting the mouse. The guard puts the terminal
// back from the signal handler (a write and tcsetattr are safe there), then lets the crash
// go on.
#pragma once

#include <termios.h>

#include <string>

namespace hosts::terminal {

// `reset` is what the terminal must be sent; `shell_modes` the modes to restore. One guard
// at a time.
void install_crash_guard(std::string reset, const termios& shell_modes);
void remove_crash_guard();

// The same from a program whose terminal has stopped taking output: the reset is offered
// once without waiting and the modes are restored at once. Safe in a signal handler; does
// nothing without a guard.
void restore_terminal_at_once();

}  // namespace hosts::terminal
