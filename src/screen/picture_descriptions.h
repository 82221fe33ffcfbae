// What each picture shows, said for players who hear the game instead of seeing it. The
// build makes the table from the pictures' sources.
#pragma once

#include <span>

#include "text/kstring.h"

namespace screen {

struct PictureDescriptionLine {
  text::Bytes picture;  // the picture file's name, in any letter case
  text::Bytes line;     // one line of its description, in the game's code page
};

// Every picture's lines, each picture's in the order they are said.
std::span<const PictureDescriptionLine> picture_description_lines();

}  // namespace screen
