// The desktop window host: the VGA picture in an SDL window, mouse, keyboard and speaker.
#pragma once

#include <memory>

#include "pc/host.h"

namespace hosts {

// Opens the window. Throws std::runtime_error, with a hint to play in the terminal, when
// no display can be opened.
std::unique_ptr<pc::Host> make_window_host();

}  // namespace hosts
