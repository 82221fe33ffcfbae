// Text-mode art from the editors artists draw with (PabloDraw, Moebius), made into pictures.
// The bytes are kept as they are: draw with a Kamenický font to get Czech letters.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "picture/picture.h"

namespace picture {

struct Imported {
  Picture picture;                    // in the image form; the caller names it
  std::vector<std::string> warnings;  // what did not fit the game's screen
};

// A file that is no text-mode art at all: a SAUCE record says it is something else, or an
// ANSI file holds binary data.
class NotTextArt : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A raw screen image: character and attribute per cell, rows of 80 cells (or of the width
// its SAUCE record gives), cut to 80x25.
Imported import_bin(std::span<const std::uint8_t> file);

// ANSI art: text with SGR colours (bold brightens the foreground), blink, cursor moves,
// erasing, and the optional SAUCE record at the end. Lines wrap after the last column of
// the art's width (80 unless SAUCE says otherwise); the cursor never leaves that width,
// and what lies outside 80x25 is cut off.
Imported import_ans(std::span<const std::uint8_t> file);

}  // namespace picture
