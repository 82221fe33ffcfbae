// The 8x16 glyphs of both screen fonts, generated at build time (make_font_tables.cpp).
#pragma once

#include <array>
#include <cstdint>

namespace vga::font_tables {

extern const std::array<std::array<std::uint8_t, 16>, 256> builtin;  // code page 437
extern const std::array<std::array<std::uint8_t, 16>, 256> czech;    // Kamenický

}  // namespace vga::font_tables
