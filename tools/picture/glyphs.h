// Cell bytes as the glyphs of the game's code page (Kamenický), for text that reads well in
// an editor. Two bytes share a glyph with another byte and get a control picture instead:
// byte 0 (blank like the space) is U+2400 and byte 15h (§ like byte ADh) is U+2415.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace picture {

void append_glyph(std::string& out, std::uint8_t byte);

// The byte a glyph stands for. U+2400 to U+241F also stand for bytes 0 to 1Fh.
std::optional<std::uint8_t> byte_of_glyph(char32_t glyph);

}  // namespace picture
