// How a VGA attribute byte looks on a terminal: the colours the terminal can show, the
// curses colour pairs that hold them, and the SGR sequence for output made without curses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hosts::terminal {

enum class ColourDepth {
  mono,     // no colours: bright as bold, a coloured background as reverse video
  eight,    // 8 colours, 63 pairs: the bright half as bold
  sixteen,  // the terminal's 16 colours
  vga,      // 256 colours: the VGA's own sixteen shades, whatever the terminal's theme
};

ColourDepth colour_depth(bool has_colours, int colours, int colour_pairs);

struct CellStyle {
  int pair = 0;  // curses colour pair; 0 is the terminal's default
  bool bold = false;
  bool dim = false;
  bool blink = false;
  bool reverse = false;
  bool blank = false;  // the glyph has no colour of its own here: draw a blank
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

CellStyle cell_style(ColourDepth depth, std::uint8_t attribute);

struct PairColours {
  int pair, foreground, background;  // curses colour numbers
};

// The pairs that cell_style refers to, to be set up once when curses starts.
std::vector<PairColours> colour_pairs(ColourDepth depth);

// The SGR sequence (ESC [ ... m) that shows `attribute`, starting from the default rendition.
std::string sgr_sequence(ColourDepth depth, std::uint8_t attribute);

}  // namespace hosts::terminal
