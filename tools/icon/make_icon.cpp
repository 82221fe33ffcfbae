// vrbol_make_icon: the game's icon at one size, from the picture tool's rendering of the
// icon picture. Build-time only.
//
//   vrbol_make_icon IN.png SIDE SIZE OUT.png   the top-left SIDE x SIDE pixels of IN, as SIZE x SIZE
//   vrbol_make_icon IN.png SIDE SIZE OUT.inc   the same pixels as 0xAARRGGBB numbers for C++
//   vrbol_make_icon IN.png SIDE 16,32,256 OUT.ico   a Windows icon holding each size: the
//                                                   small ones as bitmaps, which every Windows
//                                                   reads, 256 as PNG, as Windows keeps it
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

std::vector<png_byte> png_bytes(const Image& image) {
  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = out.height = static_cast<png_uint_32>(image.side);
  out.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&out, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
    throw std::runtime_error(out.message);
  std::vector<png_byte> bytes(size);
  if (!png_image_write_to_memory(&out, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr))
    throw std::runtime_error(out.message);
  bytes.resize(size);
  return bytes;
}

void put16(std::vector<png_byte>& out, unsigned v) {
  out.push_back(static_cast<png_byte>(v));
  out.push_back(static_cast<png_byte>(v >> 8));
}
void put32(std::vector<png_byte>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// An icon image as a bitmap: a BITMAPINFOHEADER of twice the height (the colours and the
// mask below them), BGRA rows from the bottom up, and an AND mask left clear, as the alpha
// says what shows.
std::vector<png_byte> bitmap_bytes(const Image& image) {
  const int side = image.side;
  const std::size_t mask_row = static_cast<std::size_t>((side + 31) / 32) * 4;
  std::vector<png_byte> out;
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(side));
  put32(out, static_cast<std::uint32_t>(side * 2));
  put16(out, 1);   // planes
  put16(out, 32);  // bits a pixel
  put32(out, 0);   // not compressed
  put32(out, static_cast<std::uint32_t>(side * side * 4 + mask_row * side));
  for (int k = 0; k < 4; ++k) put32(out, 0);  // resolution, palette
  for (int y = side - 1; y >= 0; --y)
    for (int x = 0; x < side; ++x) {
      const png_byte* px = &image.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
      out.insert(out.end(), {px[2], px[1], px[0], px[3]});
    }
  out.insert(out.end(), mask_row * side, 0);
  return out;
}

void write_ico(const Image& source, const std::vector<int>& sizes, const std::string& path) {
  std::vector<std::vector<png_byte>> images;
  for (int size : sizes) {
    if (size > 256) throw std::runtime_error("an icon is at most 256 pixels square");
    const Image image = resample(source, size);
    images.push_back(size == 256 ? png_bytes(image) : bitmap_bytes(image));
  }
  std::vector<png_byte> out;
  put16(out, 0);
  put16(out, 1);  // an icon, not a cursor
  put16(out, static_cast<unsigned>(sizes.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const png_byte side = static_cast<png_byte>(sizes[k] == 256 ? 0 : sizes[k]);  // 0 stands for 256
    out.insert(out.end(), {side, side, 0, 0});
    put16(out, 1);
    put16(out, 32);
    put32(out, static_cast<std::uint32_t>(images[k].size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(images[k].size());
  }
  for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

// "16,24,32": the sizes of an icon file.
std::vector<int> sizes_of(const std::string& list) {
  std::vector<int> sizes;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    sizes.push_back(std::stoi(list.substr(start, comma - start)));
    if (sizes.back() < 1) throw std::runtime_error("SIZE must be positive");
    start = comma + 1;
  }
  return sizes;
}

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: vrbol_make_icon IN.png SIDE SIZE OUT.png|OUT.inc | IN.png SIDE SIZE,SIZE... OUT.ico\n";
    return 2;
  }
  try {
    const int side = std::stoi(argv[2]);
    if (side < 1) throw std::runtime_error("SIDE must be positive");
    const std::string out = argv[4];
    if (ends_with(out, ".ico")) {
      write_ico(read_square(argv[1], side), sizes_of(argv[3]), out);
      return 0;
    }
    const int size = std::stoi(argv[3]);
    if (size < 1) throw std::runtime_error("SIZE must be positive");
    const Image icon = resample(read_square(argv[1], side), size);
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
