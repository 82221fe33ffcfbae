/*
 * Writes pixels as an 8-bit RGB PNG through libpng, each pixel enlarged to a square of `scale` by
 * `scale`. The write_png overloads narrow down to the general one, which checks its arguments,
 * opens the stream and owns the row buffer and error text that encode borrows. Failures come by
 * two ways: libpng's own errors jump back into encode, which returns false, while failed writes
 * only mark the stream and are found after it is closed.
 */
#include <png.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/utf8_path.h"
#include "vga/vga.h"

namespace vga {

namespace {

// libpng requires that an error handler not return. The message is copied into the caller's string
// first, as that outlives the jump.
[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// The file is a stream rather than a FILE*, so that a path outside the narrow code page (a
// Windows user's own folder) opens as it is named. A failed write shows in the stream's state.
void write_to_stream(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::ofstream*>(png_get_io_ptr(png))->write(reinterpret_cast<const char*>(data),
                                                         static_cast<std::streamsize>(length));
}

void flush_stream(png_structp png) { static_cast<std::ofstream*>(png_get_io_ptr(png))->flush(); }

// libpng reports errors by longjmp, so this frame holds nothing that needs destroying:
// the rows are filled one at a time into a buffer the caller owns.
bool encode(std::ofstream& file, std::span<const Argb> pixels, int pixels_wide, int pixels_high, int scale,
            std::vector<png_byte>& row, std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // An error in a libpng call below lands here a second time with a nonzero value. `png` and
  // `info` are not changed after setjmp, so they still hold their values for the cleanup.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &file, write_to_stream, flush_stream);
  png_set_IHDR(png, info, pixels_wide * scale, pixels_high * scale, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixels_high; ++y) {
    png_byte* out = row.data();
    for (int x = 0; x < pixels_wide; ++x) {
      const Argb pixel = pixels[y * pixels_wide + x];
      for (int k = 0; k < scale; ++k) {
        *out++ = static_cast<png_byte>(pixel >> 16);
        *out++ = static_cast<png_byte>(pixel >> 8);
        *out++ = static_cast<png_byte>(pixel);
      }
    }
    // The widened row goes out `scale` times, making the pixels_high * scale rows the header
    // promised.
    for (int k = 0; k < scale; ++k) png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void write_png(const std::filesystem::path& path, std::span<const Argb, pixel_count> pixels, int scale) {
  write_png(path, pixels, width, height, scale);
}

void write_png(const std::filesystem::path& path, std::span<const Argb> pixels, int pixels_wide, int pixels_high,
               int scale) {
  // Arguments are checked before the file is opened, because opening empties whatever the path
  // held.
  if (scale < 1) throw std::invalid_argument("PNG scale must be at least 1, not " + std::to_string(scale));
  if (pixels_wide < 1 || pixels_high < 1 || pixels.size() != static_cast<std::size_t>(pixels_wide) * pixels_high)
    throw std::invalid_argument("PNG pixels do not fill " + std::to_string(pixels_wide) + "x" + std::to_string(pixels_high));
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error(platform::utf8_of(path) + ": cannot create file: " + std::strerror(errno));
  // Three bytes for each output pixel: 3 pixels at scale 2 need 18.
  std::vector<png_byte> row(static_cast<std::size_t>(pixels_wide) * scale * 3);
  // This text stands when libpng returns null without calling on_png_error.
  std::string error = "out of memory";
  if (!encode(file, pixels, pixels_wide, pixels_high, scale, row, error))
    throw std::runtime_error(platform::utf8_of(path) + ": cannot write PNG: " + error);
  // Closing pushes out the bytes still buffered, so the state is tested only afterwards; a disk
  // that fills up at the last moment is reported too.
  file.close();
  if (!file) throw std::runtime_error(platform::utf8_of(path) + ": cannot write file");
}

void write_png(const std::filesystem::path& path, const pc::Frame& frame, int scale, bool draw_pointer) {
  const std::vector<Argb> pixels = render(frame, Phase{}, draw_pointer);
  write_png(path, std::span<const Argb, pixel_count>(pixels.data(), pixel_count), scale);
}

}  // namespace vga
