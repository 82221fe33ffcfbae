/*
 * Raises the contrast of a text frame cell by cell, changing attribute bytes only. high_contrast
 * passes over cells whose glyph shows a single colour and hands the rest to
 * high_contrast_attribute, which tries replacement foregrounds by their contrast_ratio against the
 * background. That ratio rests on luminance, weighted from channels first turned from sRGB into
 * linear light.
 */
#include "vga/contrast.h"

#include <algorithm>
#include <cmath>

namespace vga {

namespace {

double channel_luminance(unsigned value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Argb colour) {
  return 0.2126 * channel_luminance((colour >> 16) & 0xFF) + 0.7152 * channel_luminance((colour >> 8) & 0xFF) +
         0.0722 * channel_luminance(colour & 0xFF);
}

}  // namespace

bool shows_both_colours(text::Font font, std::uint8_t byte) {
  const auto rows = glyph_bitmap(font, byte);
  const bool any_set = std::any_of(rows.begin(), rows.end(), [](std::uint8_t r) { return r != 0; });
  // The ninth column is the background's, except in the line-drawing range.
  const bool wide = byte >= 0xC0 && byte <= 0xDF;
  // A solid glyph outside that range still has a ninth column of background, so it shows both
  // colours.
  const bool all_set = std::all_of(rows.begin(), rows.end(), [](std::uint8_t r) { return r == 0xFF; }) && wide;
  return any_set && !all_set;
}

double contrast_ratio(Argb a, Argb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint8_t high_contrast_attribute(std::uint8_t attribute) {
  // Bit 7 is no part of the background number: 97h gives foreground 7 on background 1, and the
  // 0xF0 mask at the end carries the bit through.
  const int foreground = attribute & 0x0F, background = (attribute >> 4) & 0x07;
  const Argb behind = palette[background];
  if (foreground == background || contrast_ratio(palette[foreground], behind) >= readable_contrast) return attribute;
  const int white = 15, black = 0;
  int chosen = contrast_ratio(palette[white], behind) >= contrast_ratio(palette[black], behind) ? white : black;
  // Flipping bit 3 turns 1 into 9 or 9 into 1; should that give the background's own colour, the
  // ratio is 1 and the loop moves on.
  for (const int candidate : {foreground ^ 0x08, white, black})
    if (contrast_ratio(palette[candidate], behind) >= readable_contrast) {
      chosen = candidate;
      break;
    }
  return static_cast<std::uint8_t>((attribute & 0xF0) | chosen);
}

pc::Frame high_contrast(const pc::Frame& frame) {
  pc::Frame out = frame;
  for (int cell = 0; cell < pc::screen_columns * pc::screen_rows; ++cell) {
    const std::uint8_t byte = frame.video[2 * cell];
    if (shows_both_colours(frame.font, byte)) out.video[2 * cell + 1] = high_contrast_attribute(frame.video[2 * cell + 1]);
  }
  return out;
}

}  // namespace vga
