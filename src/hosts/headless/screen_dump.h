// The screen dump: video memory as text (through the Czech code page), the attributes in
// hex, and a last line with the cursor and the pointer.
#pragma once

#include <string>

#include "pc/frame.h"

namespace hosts {

std::string screen_dump(const pc::Frame& frame);

}  // namespace hosts
