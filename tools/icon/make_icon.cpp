// vrbol_make_icon: the game's icon at one size, from the picture tool's rendering of the
// icon picture. Build-time only.
//
//   vrbol_make_icon IN.png SIDE SIZE OUT.png   the top-left SIDE x SIDE pixels of IN, as SIZE x SIZE
//   vrbol_make_icon IN.png SIDE SIZE OUT.inc   the same pixels as 0xAARRGGBB numbers for C++
//
// Resampled by area: every output pixel is the mean of the input pixels it covers, weighted
// by how much of each it covers, so a downscale stays calm and an upscale stays sharp.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Image {
  int side = 0;
  std::vector<png_byte> rgba;  // side x side pixels, four bytes each
};

Image read_square(const std::string& path, int side) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error(path + ": " + image.message);
  image.format = PNG_FORMAT_RGBA;
  if (static_cast<int>(image.width) < side || static_cast<int>(image.height) < side) {
    png_image_free(&image);
    throw std::runtime_error(path + " is smaller than " + std::to_string(side) + " pixels square");
  }
  std::vector<png_byte> all(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, all.data(), 0, nullptr)) throw std::runtime_error(path + ": " + image.message);
  Image square{side, std::vector<png_byte>(static_cast<std::size_t>(side) * side * 4)};
  for (int y = 0; y < side; ++y)
    std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 4, side * 4,
                square.rgba.begin() + static_cast<std::ptrdiff_t>(y) * side * 4);
  return square;
}

// How much of input pixel i (of `from` along a line) output pixel o (of `to`) covers, in
// units where one input pixel is `to`.
int overlap(int i, int o, int from, int to) {
  const int low = std::max(i * to, o * from), high = std::min((i + 1) * to, (o + 1) * from);
  return std::max(0, high - low);
}

Image resample(const Image& in, int size) {
  Image out{size, std::vector<png_byte>(static_cast<std::size_t>(size) * size * 4)};
  const int n = in.side;
  for (int oy = 0; oy < size; ++oy)
    for (int ox = 0; ox < size; ++ox) {
      std::int64_t sum[4] = {}, weight = 0;
      for (int iy = oy * n / size; iy < n && iy * size < (oy + 1) * n; ++iy)
        for (int ix = ox * n / size; ix < n && ix * size < (ox + 1) * n; ++ix) {
          const std::int64_t w = std::int64_t{overlap(iy, oy, n, size)} * overlap(ix, ox, n, size);
          for (int c = 0; c < 4; ++c) sum[c] += w * in.rgba[(static_cast<std::size_t>(iy) * n + ix) * 4 + c];
          weight += w;
        }
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<std::size_t>(oy) * size + ox) * 4 + c] = static_cast<png_byte>((sum[c] + weight / 2) / weight);
    }
  return out;
}

void write_png(const Image& image, const std::string& path) {
  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = out.height = static_cast<png_uint_32>(image.side);
  out.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&out, path.c_str(), 0, image.rgba.data(), 0, nullptr))
    throw std::runtime_error(path + ": " + out.message);
}

void write_numbers(const Image& image, const std::string& path) {
  std::ofstream out(path);
  out << "// Made by vrbol_make_icon: " << image.side << "x" << image.side << " pixels, 0xAARRGGBB, row by row.\n";
  char number[16];
  for (std::size_t p = 0; p < image.rgba.size(); p += 4) {
    const png_byte* px = &image.rgba[p];
    std::snprintf(number, sizeof number, "0x%02X%02X%02X%02X,", px[3], px[0], px[1], px[2]);
    out << number << ((p / 4 + 1) % 8 == 0 ? "\n" : " ");
  }
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: vrbol_make_icon IN.png SIDE SIZE OUT.png|OUT.inc\n";
    return 2;
  }
  try {
    const int side = std::stoi(argv[2]), size = std::stoi(argv[3]);
    if (side < 1 || size < 1) throw std::runtime_error("SIDE and SIZE must be positive");
    const Image icon = resample(read_square(argv[1], side), size);
    const std::string out = argv[4];
    if (ends_with(out, ".inc"))
      write_numbers(icon, out);
    else
      write_png(icon, out);
  } catch (const std::exception& e) {
    std::cerr << "vrbol_make_icon: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
