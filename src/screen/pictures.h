// Picture files: a stored 80x25 text screen painted whole. A file of exactly 4000 bytes is
// a screen image copied into video memory; any other is read as 2000 cell triples
// (character, foreground, background) and painted through the console.
#pragma once

#include "text/kstring.h"

namespace screen {

inline constexpr int image_form_size = 4000;
inline constexpr int cell_form_size = 6000;

// A missing or unreadable file is reported in a red window, and play goes on.
void show_picture(text::Bytes name);

}  // namespace screen
