/*
 * Writes frames with vga::write_png, reads the files back through libpng and compares single
 * pixels with the colours their cells should give. The fixture supplies one path in the temporary
 * directory, named after the process so that parallel runs do not collide, and removes the file
 * after each test. Bad arguments and failed writes must come back as exceptions of different
 * types.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "cells.h"

namespace {

using vga_test::blank_frame;
using vga_test::put;

struct Rgb {
  int width = 0, height = 0;
  std::vector<png_byte> bytes;
  // Packs the three bytes as RRGGBB, so expected colours can be written as in 0xFFFF55. x and y
  // are not checked.
  std::uint32_t at(int x, int y) const {
    const png_byte* p = &bytes[3 * (static_cast<std::size_t>(y) * width + x)];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  }
};

// The order matters to libpng: version is set before the first call, and format after the header
// is read but before PNG_IMAGE_SIZE, which depends on it for 3 bytes a pixel.
Rgb read_png(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error(image.message);
  image.format = PNG_FORMAT_RGB;
  Rgb rgb{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  rgb.bytes.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.bytes.data(), 0, nullptr)) throw std::runtime_error(image.message);
  return rgb;
}

class VgaPng : public ::testing::Test {
 protected:
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("vga_png_test_" + std::to_string(getpid()) + ".png");
  // Removing a file that does not exist is no error, so tests that write none need no case of
  // their own.
  void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(VgaPng, ScaledPictureInTheOnPhaseWithThePointerOnlyWhenAsked) {
  pc::Frame frame = blank_frame();
  put(frame, 2, 1, 0xDB, 0x9E);  // █ blinking yellow on blue: shown, as in the on phase
  put(frame, 3, 1, ' ', 0x1E);
  frame.pointer_visible = true;
  frame.pointer_column = 3;
  frame.pointer_row = 1;

  vga::write_png(path, frame, 2);
  Rgb png = read_png(path);
  ASSERT_EQ(png.width, 1440);
  ASSERT_EQ(png.height, 800);
  const int y = 2 * (16 + 8);
  EXPECT_EQ(png.at(2 * 2 * 9, y), 0xFFFF55u);
  EXPECT_EQ(png.at(2 * 3 * 9 - 1, y + 1), 0xFFFF55u);  // the 9th column of █, second pixel of two
  EXPECT_EQ(png.at(2 * 3 * 9 + 4, y), 0x0000AAu);      // no pointer unless asked
  EXPECT_EQ(png.at(0, 0), 0x000000u);

  vga::write_png(path, frame, 1, true);
  png = read_png(path);
  ASSERT_EQ(png.width, 720);
  EXPECT_EQ(png.at(3 * 9 + 4, 16 + 8), 0xAA5500u);  // the pointer's cell: 1Eh shows as 61h
}

TEST_F(VgaPng, RejectsABadScaleAndReportsAnUnwritablePath) {
  const pc::Frame frame = blank_frame();
  EXPECT_THROW(vga::write_png(path, frame, 0), std::invalid_argument);
  // The scale has to be refused before the file is opened, or an empty one would remain.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_THROW(vga::write_png(path / "sub" / "x.png", frame), std::runtime_error);
  // A disk that fills up mid-file is a failed write, not a short PNG.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_THROW(vga::write_png("/dev/full", frame), std::runtime_error);
  }
}

}  // namespace
