// The high-contrast colours: every pair of colours a cell shows read at 4.5:1 or more
// (the contrast of text that low vision still reads), glyphs and pictures keeping their
// shapes.
#pragma once

#include <cstdint>

#include "pc/frame.h"
#include "vga/vga.h"

namespace vga {

inline constexpr double readable_contrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white): the
// lighter's relative luminance plus 0.05 over the darker's.
double contrast_ratio(Argb a, Argb b);

// `attribute` with its foreground changed, where it reads below readable_contrast on its
// background, to the first of: the same colour at the other intensity, white, black that
// reads (the one that reads best if none does); blink and background kept. A foreground
// in the background's own colour stays: it shows nothing to read.
std::uint8_t high_contrast_attribute(std::uint8_t attribute);

// Whether the glyph of `byte` has pixels of both its colours in its 9x16 cell.
bool shows_both_colours(text::Font font, std::uint8_t byte);

// `frame` in high contrast: the cells whose glyph shows both of its colours get the high
// contrast attribute; cells of one colour (a space, a full block) keep theirs.
pc::Frame high_contrast(const pc::Frame& frame);

}  // namespace vga
