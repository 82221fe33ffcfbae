// The host for play in a terminal: ncursesw for set-up, input and output.
#pragma once

#include <memory>

#include "pc/host.h"

namespace hosts {

// Takes over the terminal on stdin and stdout until finish. Throws std::runtime_error when
// either is not a terminal or curses cannot start on it.
std::unique_ptr<pc::Host> make_terminal_host();

}  // namespace hosts
