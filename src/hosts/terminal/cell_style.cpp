/*
 * Translates VGA attribute bytes for terminals of four colour abilities. colour_depth picks the
 * ability, colour_pairs lists the curses pairs to set up for it, and cell_style names the pair and
 * the renditions of one cell. Both compute pair numbers with the same two functions, so a change
 * to the numbering reaches both. sgr_sequence gives a similar look as an escape sequence, without
 * pairs.
 */
#include "hosts/terminal/cell_style.h"

#include <array>

namespace hosts::terminal {
namespace {

// The VGA numbers its colours blue-green-red, curses and ANSI red-green-blue.
constexpr std::array<int, 8> ansi_order = {0, 4, 2, 6, 1, 5, 3, 7};

// The nearest 256-colour entries to the VGA's shades (00, 55, AA, FF per channel).
constexpr std::array<int, 16> vga_shades = {16, 19, 34, 37, 124, 127, 130, 248,
                                            240, 63, 83, 87, 203, 207, 227, 231};

// Starts at 1 because pair 0 is the terminal's default; the highest is 1 + 7 * 16 + 15 = 128.
constexpr int pair_of_16(int foreground, int background) { return 1 + background * 16 + foreground; }
constexpr int pair_of_8(int foreground, int background) { return background * 8 + foreground; }

// Reorders the three colour bits and keeps the bright bit: 9, bright blue, becomes 4 + 8 = 12.
int sixteen_colour(int vga) { return ansi_order[vga & 7] + (vga & 8); }

}  // namespace

ColourDepth colour_depth(bool has_colours, int colours, int colour_pairs) {
  if (!has_colours) return ColourDepth::mono;
  // The count includes pair 0, so 129 pairs are needed. A terminal with 256 colours but only 64
  // pairs falls through to eight.
  const bool all_pairs = colour_pairs > pair_of_16(15, 7);
  if (colours >= 256 && all_pairs) return ColourDepth::vga;
  if (colours >= 16 && all_pairs) return ColourDepth::sixteen;
  if (colours >= 8 && colour_pairs > pair_of_8(7, 7)) return ColourDepth::eight;
  return ColourDepth::mono;
}

CellStyle cell_style(ColourDepth depth, std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  // Three bits only, as the top bit of the attribute is blink. 0x9E is foreground 14 on background
  // 1, blinking, which makes pair 1 + 16 + 14 = 31.
  const int background = (attribute >> 4) & 7;
  const bool bright = foreground & 8;
  CellStyle style;
  style.blink = attribute & 0x80;
  switch (depth) {
    case ColourDepth::vga:
    case ColourDepth::sixteen:
      style.pair = pair_of_16(foreground, background);
      break;
    case ColourDepth::eight:
      if (background == 0 && (foreground & 7) == 0) {
        // Pair 0 is the terminal's default and cannot be black on black: dark grey is
        // drawn dim in light grey, black on black as the blank it looks like.
        style.pair = pair_of_8(7, 0);
        style.dim = bright;
        style.blank = !bright;
      } else {
        style.pair = pair_of_8(foreground & 7, background);
        style.bold = bright;
      }
      break;
    case ColourDepth::mono:
      style.bold = bright;
      style.reverse = background != 0;
      // Equal colours would hide the glyph on a VGA, but bold or reverse would show it here.
      style.blank = foreground == background;
      break;
  }
  return style;
}

std::vector<PairColours> colour_pairs(ColourDepth depth) {
  std::vector<PairColours> pairs;
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      switch (depth) {
        case ColourDepth::vga:
          pairs.push_back({pair_of_16(foreground, background), vga_shades[foreground], vga_shades[background]});
          break;
        case ColourDepth::sixteen:
          pairs.push_back({pair_of_16(foreground, background), sixteen_colour(foreground), ansi_order[background]});
          break;
        case ColourDepth::eight:
          // Foregrounds 8 to 15 share the pairs of 0 to 7 and differ by bold; pair 0 is skipped
          // because curses reserves it.
          if (foreground < 8 && pair_of_8(foreground, background) != 0)
            pairs.push_back({pair_of_8(foreground, background), ansi_order[foreground], ansi_order[background]});
          break;
        case ColourDepth::mono:
          break;
      }
    }
  }
  return pairs;
}

std::string sgr_sequence(ColourDepth depth, std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 7;
  // The leading 0 clears earlier renditions, so sequences do not build on each other. At sixteen
  // colours 0x1E gives ESC[0;93;44m: 90 + 3 for yellow, 40 + 4 for blue.
  std::string s = "\x1b[0";
  switch (depth) {
    case ColourDepth::vga:
      s += ";38;5;" + std::to_string(vga_shades[foreground]) + ";48;5;" + std::to_string(vga_shades[background]);
      break;
    case ColourDepth::sixteen:
      s += ";" + std::to_string((foreground & 8 ? 90 : 30) + ansi_order[foreground & 7]);
      s += ";" + std::to_string(40 + ansi_order[background]);
      break;
    case ColourDepth::eight:
      if (foreground & 8) s += ";1";
      s += ";" + std::to_string(30 + ansi_order[foreground & 7]) + ";" + std::to_string(40 + ansi_order[background]);
      break;
    case ColourDepth::mono:
      if (foreground & 8) s += ";1";
      if (background != 0) s += ";7";
      break;
  }
  if (attribute & 0x80) s += ";5";
  return s + "m";
}

}  // namespace hosts::terminal
