// vrbol-art: pictures for reviewing the art. `hotspots` draws a picture with its room's
// hotspot rectangles over it, numbered in the room's test order; `sheet` lays pictures out
// side by side, each named under it.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "art/room_hotspots.h"
#include "picture/frames.h"
#include "vga/vga.h"

namespace {

constexpr const char* usage =
    "usage: vrbol-art hotspots ROOMKEY IN.obr OUT.png\n"
    "       vrbol-art sheet OUT.png IN.obr...\n";

// Caught in main as a std::exception: its text follows the program's name on the error stream and
// the exit status is 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A canvas of pixels, row by row.
struct Canvas {
  int wide, high;
  std::vector<vga::Argb> pixels;
  Canvas(int w, int h, vga::Argb fill) : wide(w), high(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  // Pixel (x, y) is element y * wide + x. A point off the canvas is dropped, since its index could
  // fall in another row or outside the vector; fill and write rely on this at the edges.
  void put(int x, int y, vga::Argb colour) {
    if (x >= 0 && x < wide && y >= 0 && y < high) pixels[static_cast<std::size_t>(y) * wide + x] = colour;
  }
  void fill(int x, int y, int w, int h, vga::Argb colour) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) put(x + i, y + j, colour);
  }
  // Text in the Czech screen font, one byte a 9-pixel cell, on its own background.
  void write(int x, int y, std::string_view bytes, vga::Argb ink, vga::Argb paper) {
    for (unsigned char byte : bytes) {
      const auto rows = vga::glyph_bitmap(text::Font::Czech, byte);
      // The shift brings pixel i of the glyph row to bit 7, the leftmost: for a row of 0x40, i = 1
      // gives 0x80, which is ink. The ninth column has no bit and is paper.
      for (int j = 0; j < vga::cell_height; ++j)
        for (int i = 0; i < vga::cell_width; ++i) put(x + i, y + j, i < 8 && (rows[j] << i & 0x80) ? ink : paper);
      x += vga::cell_width;
    }
  }
  // Copies whole rows without put's clipping, so a full screen must fit at (x, y). Both callers
  // size their canvas for that.
  void paste(int x, int y, const std::vector<vga::Argb>& picture) {
    for (int j = 0; j < vga::height; ++j)
      std::copy_n(picture.begin() + static_cast<std::ptrdiff_t>(j) * vga::width, vga::width,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y + j) * wide + x);
  }
};

std::vector<vga::Argb> rendered(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure(path + ": cannot read file");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  return vga::render(picture::frame_of(picture::decode(bytes)), vga::Phase{}, false);
}

int hotspots(const std::string& key, const std::string& in, const std::string& out) {
  // An empty list is how an unknown key is reported, so it is tested before the picture is read.
  const auto areas = art::room_hotspots(key);
  if (areas.empty()) throw Failure("no room has the key \"" + key + "\"");
  Canvas canvas(vga::width, vga::height, 0);
  canvas.paste(0, 0, rendered(in));
  // Bright colours that stand out on the picture's own, one a hotspot.
  constexpr vga::Argb marks[] = {0xFFFF00FF, 0xFF00FFFF, 0xFFFFFF00, 0xFF00FF00, 0xFFFF8000, 0xFFFF0000};
  for (std::size_t n = 0; n < areas.size(); ++n) {
    // The colours repeat after the sixth: hotspot 7 has n = 6, and 6 % 6 = 0 takes the first
    // again. The number written below tells such hotspots apart.
    const vga::Argb colour = marks[n % std::size(marks)];
    for (const art::Area& a : areas[n]) {
      const int x = a.left * vga::cell_width, y = a.top * vga::cell_height;
      // The cell ranges are inclusive, hence the + 1: left 10 to right 20 is 11 cells, 99 pixels
      // wide.
      const int w = (a.right - a.left + 1) * vga::cell_width, h = (a.bottom - a.top + 1) * vga::cell_height;
      // Two passes, the second one pixel further in, give a border two pixels thick that stays
      // within the hotspot's own cells.
      for (int t = 0; t < 2; ++t) {
        canvas.fill(x + t, y, 1, h, colour);
        canvas.fill(x + w - 1 - t, y, 1, h, colour);
        canvas.fill(x, y + t, w, 1, colour);
        canvas.fill(x, y + h - 1 - t, w, 1, colour);
      }
      canvas.write(x + 2, y + 2, std::to_string(n + 1), 0xFF000000, colour);
    }
  }
  vga::write_png(out, canvas.pixels, canvas.wide, canvas.high);
  return 0;
}

int sheet(const std::string& out, const std::vector<std::string>& ins) {
  constexpr int across = 6, gap = 12, caption = vga::cell_height + 4;
  const int count = static_cast<int>(ins.size());
  // Rounds up, so a partly filled last row counts: 7 pictures give (7 + 5) / 6 = 2 rows.
  const int down = (count + across - 1) / across;
  const int tile_wide = vga::width + gap, tile_high = vga::height + caption + gap;
  constexpr vga::Argb ground = 0xFF202020;
  // Each tile includes the gap to its right and below; the extra gap is the left and top margin.
  // Fewer than six pictures make a narrower canvas.
  Canvas canvas(gap + std::min(count, across) * tile_wide, gap + down * tile_high, ground);
  for (int k = 0; k < count; ++k) {
    const int x = gap + k % across * tile_wide, y = gap + k / across * tile_high;
    canvas.paste(x, y, rendered(ins[k]));
    // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    const std::string name = ins[k].substr(ins[k].find_last_of('/') + 1);
    canvas.write(x, y + vga::height + 2, name, 0xFFFFFFFF, ground);
  }
  vga::write_png(out, canvas.pixels, canvas.wide, canvas.high);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    if (words.size() == 4 && words[0] == "hotspots") return hotspots(words[1], words[2], words[3]);
    if (words.size() >= 3 && words[0] == "sheet") return sheet(words[1], {words.begin() + 2, words.end()});
  } catch (const std::exception& e) {
    std::cerr << "vrbol-art: " << e.what() << "\n";
    return 1;
  }
  std::cerr << usage;
  return 2;
}
