// Scales the 720x400 picture to the size it has in the window, on the CPU and for any
// part of it, so that a change of a few cells costs only those cells.
//
// Sharp scaling: as if each picture pixel were first grown to a block of whole window
// pixels (at least the target size) and the result then smoothed to the target. At whole
// multiples every pixel is an exact block; elsewhere only the block edges are blended,
// so the glyphs stay crisp at 4:3.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hosts/window/layout.h"
#include "vga/vga.h"

namespace hosts::window {

class Scaler {
 public:
  // The target size, `width` x `height` pixels.
  void set_size(int width, int height);
  int width() const { return static_cast<int>(columns_.taps.size()); }
  int height() const { return static_cast<int>(rows_.taps.size()); }

  // Writes into `target` (width() x height() pixels, row by row, `pitch` pixels from one
  // row's start to the next) every target pixel that depends on a picture pixel inside
  // `from` (picture pixels); returns the rectangle written.
  Rect scale(std::span<const vga::Argb, vga::pixel_count> picture, Rect from, std::uint32_t* target, int pitch);

 private:
  struct Tap {
    int a, b;    // the two picture pixels blended along one axis
    int weight;  // of b, 0..256; 0 where a pixel lies inside one block
  };
  struct Axis {
    std::vector<Tap> taps;         // per target coordinate
    std::vector<int> first, last;  // per picture coordinate: the target span it feeds
  };
  static Axis make_axis(int source_size, int target_size);
  // Picture row `row` scaled along the row, target columns x0..x1, into `line`.
  void scale_row(const vga::Argb* row, int x0, int x1, std::uint32_t* line) const;

  Axis columns_, rows_;
  bool same_width_ = false;  // every target column is its picture column
  // Two picture rows scaled along the row, kept while the target rows that blend them are
  // written, so that each picture row is scaled along once however many rows it feeds.
  std::vector<std::uint32_t> lines_[2];
};

}  // namespace hosts::window
