// Byte-to-glyph and glyph-to-byte conversion for the two fonts, for hosts, dumps and tools.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/glyph_tables.h"

namespace text {

enum class Font { Builtin, Czech };  // code page 437 until the loader runs; Kamenický after

inline char32_t glyph(Font font, unsigned char byte) {
  return font == Font::Czech ? kamenicky_glyphs[byte] : cp437_glyphs[byte];
}

void append_utf8(std::string& out, char32_t c);

// The game-page byte of a code point (any byte 0..255 has one glyph); nullopt if none.
std::optional<unsigned char> byte_for_glyph(Font font, char32_t c);

// UTF-8 text to Kamenický bytes: letters the page lacks are dropped.
std::string utf8_to_kamenicky(std::string_view utf8);

// Kamenický bytes to UTF-8, every byte as its glyph (control bytes too).
std::string kamenicky_to_utf8(std::string_view bytes);

}  // namespace text
