// The screens that the png command renders: a picture as the game paints it, or a screen
// dump of a replay (the glyph rows, a blank line, the attribute rows in hex, and a line
// "cursor C R visible|hidden pointer C R visible|hidden").
#pragma once

#include <string_view>

#include "pc/host.h"
#include "picture/picture.h"

namespace picture {

pc::Frame frame_of(const Picture& picture);  // painted from its own form, cursor hidden

// Throws SourceError for a text that is not a dump.
pc::Frame parse_dump(std::string_view text);

}  // namespace picture
