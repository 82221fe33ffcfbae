// A screen written to a file: the dump, or a picture of the VGA screen when the name ends
// in ".png" (where the build has the VGA picture).
#pragma once

#include <string>

#include "pc/frame.h"

namespace hosts {

// Throws std::runtime_error naming the file and the reason when it cannot be written.
void write_screen(const pc::Frame& frame, const std::string& file);

// "cannot write FILE: reason", from errno.
std::string cannot_write(const std::string& file);

}  // namespace hosts
