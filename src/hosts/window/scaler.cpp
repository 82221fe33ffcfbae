#include "hosts/window/scaler.h"

#include <algorithm>
#include <cmath>

namespace hosts::window {

namespace {

// Blends two pixels channel by channel, `weight` (0..256) of b.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0 || a == b) return a;
  const std::uint32_t wa = 256 - weight, wb = weight;
  // Red and blue are far enough apart to share one multiplication. The weights add up to 256, so
  // even full red fits in 32 bits, and the shift by 8 divides the sum again.
  const std::uint32_t rb = ((a & 0xFF00FF) * wa + (b & 0xFF00FF) * wb) >> 8 & 0xFF00FF;
  const std::uint32_t g = ((a & 0x00FF00) * wa + (b & 0x00FF00) * wb) >> 8 & 0x00FF00;
  return 0xFF000000 | rb | g;
}

}  // namespace

// Target coordinate d samples the grown picture (each source pixel a block of `grow`) at
// its centre; between two block centres it blends, and only next to a block edge do the
// two differ.
Scaler::Axis Scaler::make_axis(int source_size, int target_size) {
  Axis axis;
  axis.taps.resize(target_size);
  // The ranges start out empty, first above last, and stay so for a source pixel that no target
  // pixel takes.
  axis.first.assign(source_size, target_size);
  axis.last.assign(source_size, -1);
  // Rounds up: 720 to 1000 gives blocks of 2 and a grown width of 1440. Target 1 then samples at
  // 1.66, between blocks 0 and 1, with weight 169.
  const int grow = std::max(1, (target_size + source_size - 1) / source_size);
  const int grown = source_size * grow;
  for (int d = 0; d < target_size; ++d) {
    const double p = (d + 0.5) * grown / target_size - 0.5;
    const int p0 = std::clamp(static_cast<int>(std::floor(p)), 0, grown - 1);
    const int p1 = std::min(p0 + 1, grown - 1);
    const double fraction = std::clamp(p - p0, 0.0, 1.0);
    Tap tap{p0 / grow, p1 / grow, 0};
    if (tap.a != tap.b) tap.weight = static_cast<int>(std::lround(fraction * 256));
    // A full weight means b alone, so a is dropped and does not count this target pixel in its
    // range.
    if (tap.weight == 256) tap = {tap.b, tap.b, 0};
    axis.taps[d] = tap;
    for (int s : {tap.a, tap.b}) {
      axis.first[s] = std::min(axis.first[s], d);
      axis.last[s] = std::max(axis.last[s], d);
    }
  }
  return axis;
}

void Scaler::set_size(int width, int height) {
  if (width == this->width() && height == this->height()) return;
  columns_ = make_axis(vga::width, width);
  rows_ = make_axis(vga::height, height);
  same_width_ = width == vga::width;
  for (auto& line : lines_) line.assign(static_cast<std::size_t>(width), 0);
}

void Scaler::scale_row(const vga::Argb* row, int x0, int x1, std::uint32_t* line) const {
  if (same_width_) {
    std::copy(row + x0, row + x1 + 1, line + x0);
    return;
  }
  for (int x = x0; x <= x1; ++x) {
    const Tap& column = columns_.taps[x];
    line[x] = blend(row[column.a], row[column.b], column.weight);
  }
}

Rect Scaler::scale(std::span<const vga::Argb, vga::pixel_count> picture, Rect from, std::uint32_t* target, int pitch) {
  // The target pixels that the picture pixels begin..end-1 feed.
  const auto span = [](const Axis& axis, int begin, int end, int& lo, int& hi) {
    lo = static_cast<int>(axis.taps.size());
    hi = -1;
    for (int s = begin; s < end; ++s) {
      lo = std::min(lo, axis.first[s]);
      hi = std::max(hi, axis.last[s]);
    }
  };
  int x0, x1, y0, y1;
  span(columns_, from.x, from.x + from.w, x0, x1);
  span(rows_, from.y, from.y + from.h, y0, y1);
  if (x0 > x1 || y0 > y1) return {};
  int held[2] = {-1, -1};  // the picture rows in lines_
  // Picture row `row` scaled along, keeping the line of picture row `keep`.
  const auto line_of = [&](int row, int keep) -> const std::uint32_t* {
    for (int k = 0; k < 2; ++k)
      if (held[k] == row) return lines_[k].data();
    const int k = held[0] == keep ? 1 : 0;
    scale_row(picture.data() + static_cast<std::size_t>(row) * vga::width, x0, x1, lines_[k].data());
    held[k] = row;
    return lines_[k].data();
  };
  for (int y = y0; y <= y1; ++y) {
    const Tap& row = rows_.taps[y];
    const std::uint32_t* upper = line_of(row.a, row.b);
    std::uint32_t* out = target + static_cast<std::size_t>(y) * pitch;
    if (row.weight == 0) {
      std::copy(upper + x0, upper + x1 + 1, out + x0);
      continue;
    }
    const std::uint32_t* lower = line_of(row.b, row.a);
    for (int x = x0; x <= x1; ++x) out[x] = blend(upper[x], lower[x], row.weight);
  }
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace hosts::window
