#include "picture/glyphs.h"

#include "text/codepage.h"

namespace picture {

namespace {
constexpr char32_t control_pictures = 0x2400;  // U+2400 + b pictures the control byte b
constexpr std::uint8_t second_section_sign = 0x15;
}  // namespace

void append_glyph(std::string& out, std::uint8_t byte) {
  if (byte == 0 || byte == second_section_sign)
    text::append_utf8(out, control_pictures + byte);
  else
    text::append_utf8(out, text::glyph(text::Font::Czech, byte));
}

std::optional<std::uint8_t> byte_of_glyph(char32_t glyph) {
  if (glyph >= control_pictures && glyph < control_pictures + 0x20)
    return static_cast<std::uint8_t>(glyph - control_pictures);
  // From the top, so that the blank is the space (not byte 0) and § is byte ADh.
  for (int b = 255; b > 0; --b)
    if (text::kamenicky_glyphs[b] == glyph) return static_cast<std::uint8_t>(b);
  return std::nullopt;
}

}  // namespace picture
