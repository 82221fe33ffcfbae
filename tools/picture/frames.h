// The screens that the png command renders: a picture as the game paints it, or a screen
// dump of a replay (the glyph rows, a blank line, the attribute rows in hex, and a line
// "cursor C R visible|hidden pointer C R visible|hidden").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pc/host.h"
#include "picture/picture.h"

namespace picture {

// A picture file's bytes as the game shows them: painted by the game's own picture loader
// on the emulated PC, so the preview follows every rule of the console. Cursor and pointer
// hidden.
pc::Frame frame_of_file(std::span<const std::uint8_t> file);
pc::Frame frame_of(const Picture& picture);  // stored in its own form, then painted

// Throws SourceError for a text that is not a dump.
pc::Frame parse_dump(std::string_view text);

}  // namespace picture
