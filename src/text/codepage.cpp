/*
 * Converts between Unicode and the bytes of the two fonts by indexing or searching their glyph
 * tables, with append_utf8 as the encoder behind kamenicky_to_utf8.
 */
#include "text/codepage.h"

#include "text/kstring.h"

namespace text {

// The first byte carries the sequence length and the top bits, each further byte six more bits:
// U+010D becomes C4h 8Dh.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::optional<unsigned char> byte_for_glyph(Font font, char32_t c) {
  const auto& table = font == Font::Czech ? kamenicky_glyphs : cp437_glyphs;
  if (c == U' ') return 0x20;  // byte 0 also shows blank; the blank is the space
  // The lowest byte wins if a glyph stands in the table more than once.
  for (int b = 0; b < 256; ++b)
    if (table[b] == c) return static_cast<unsigned char>(b);
  return std::nullopt;
}

std::string utf8_to_kamenicky(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    // decode_utf8 moves i on by at least one byte, so the loop ends on malformed input too; a bad
    // sequence finds no byte and is dropped.
    const int b = kamenicky_byte(decode_utf8(utf8, i));
    if (b >= 0) out.push_back(static_cast<char>(b));
  }
  return out;
}

std::string kamenicky_to_utf8(std::string_view bytes) {
  std::string out;
  for (char b : bytes) append_utf8(out, kamenicky_glyphs[static_cast<unsigned char>(b)]);
  return out;
}

}  // namespace text
