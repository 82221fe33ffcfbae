/*
 * Scales random or one-line pictures through the window's scaler and checks the pixels it writes,
 * either against the picture itself or against another scaling of it. A scaler has to be given its
 * size first, because the output buffers are measured from it. A scaling then takes the part of
 * the picture that changed, writes into the caller's buffer and returns the rectangle it wrote,
 * which the tests use as well as the pixels.
 */
#include "hosts/window/scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using hosts::window::Rect;
using hosts::window::Scaler;
using Picture = std::span<const vga::Argb, vga::pixel_count>;

// The fixed seed gives the same picture in every run, so a failure can be repeated.
std::vector<vga::Argb> random_picture(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<vga::Argb> picture(vga::pixel_count);
  for (auto& p : picture) p = vga::palette[random() % 16];
  return picture;
}

// The buffer has no padding: its pitch, counted in pixels, is the scaler's width.
std::vector<std::uint32_t> scale_all(Scaler& scaler, const std::vector<vga::Argb>& picture) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(scaler.width()) * scaler.height());
  const Rect written =
      scaler.scale(Picture(picture.data(), vga::pixel_count), {0, 0, vga::width, vga::height}, out.data(), scaler.width());
  EXPECT_EQ(written, (Rect{0, 0, scaler.width(), scaler.height()}));
  return out;
}

TEST(WindowScaler, WholeMultiplesAreExactBlocks) {
  const auto picture = random_picture(1);
  // Unequal factors catch a mix-up of the axes: at 3x2, output pixel (7, 5) must come from picture
  // pixel (2, 2).
  for (auto [kx, ky] : {std::pair{1, 1}, {2, 2}, {3, 2}}) {
    Scaler scaler;
    scaler.set_size(vga::width * kx, vga::height * ky);
    const auto out = scale_all(scaler, picture);
    for (int y = 0; y < scaler.height(); ++y)
      for (int x = 0; x < scaler.width(); ++x)
        ASSERT_EQ(out[y * scaler.width() + x], picture[(y / ky) * vga::width + x / kx]) << kx << "x" << ky << " " << x << "," << y;
  }
}

TEST(WindowScaler, BetweenMultiplesOnlyBlockEdgesBlend) {
  // 720x540, the 4:3 picture in its smallest window: 1.35 window rows a picture row.
  std::vector<vga::Argb> picture(vga::pixel_count, 0xFF000000);
  // Row 100 covers window rows 135.0 to 136.35: row 135 wholly, row 136 in part.
  for (int x = 0; x < vga::width; ++x) picture[100 * vga::width + x] = 0xFFFFFFFF;  // one white row
  Scaler scaler;
  scaler.set_size(vga::width, 540);
  const auto out = scale_all(scaler, picture);
  int white = 0, grey = 0;
  for (int y = 0; y < 540; ++y) {
    const std::uint32_t p = out[y * vga::width + 7];
    EXPECT_EQ(p, out[y * vga::width + 500]) << y;  // no column is treated differently
    if (p == 0xFFFFFFFF) ++white;
    else if (p != 0xFF000000) ++grey;
  }
  EXPECT_EQ(white, 1);  // a 1.35-row line: one solid row and its blended edges
  EXPECT_LE(grey, 2);
  EXPECT_GE(grey, 1);
}

TEST(WindowScaler, APartScalesToTheSamePixelsAsTheWhole) {
  // Stretched in height only, by fractions both ways, doubled in width only, and shrunk.
  for (auto [w, h] : {std::pair{720, 540}, {1000, 700}, {1440, 1080}, {500, 300}}) {
    Scaler scaler;
    scaler.set_size(w, h);
    auto before = random_picture(2), after = before;
    const Rect cells{9 * 30, 16 * 7, 9 * 3, 16};  // three cells of row 7 change
    std::mt19937 random(3);
    for (int y = cells.y; y < cells.y + cells.h; ++y)
      for (int x = cells.x; x < cells.x + cells.w; ++x) after[y * vga::width + x] = vga::palette[random() % 16];

    // The old picture must fill the buffer first: a pixel that the changed cells affect but the
    // partial scaling misses then keeps its old colour and fails the comparison.
    auto updated = scale_all(scaler, before);
    const Rect written = scaler.scale(Picture(after.data(), vga::pixel_count), cells, updated.data(), w);
    EXPECT_EQ(updated, scale_all(scaler, after)) << w << "x" << h;
    EXPECT_LT(written.w * written.h, w * h / 50) << "only the cells' part is written";
  }
}

// The window's own pixels are wider than the picture in them (a letterbox, a padded row).
TEST(WindowScaler, WritesRowsAtTheTargetsPitchAndNothingBeside) {
  const auto picture = random_picture(4);
  Scaler scaler;
  scaler.set_size(1000, 700);
  const auto tight = scale_all(scaler, picture);
  // Thirteen spare pixels end each row, and their marker value must survive.
  constexpr int pitch = 1000 + 13;
  constexpr std::uint32_t untouched = 0x12345678;
  std::vector<std::uint32_t> wide(static_cast<std::size_t>(pitch) * 700, untouched);
  scaler.scale(Picture(picture.data(), vga::pixel_count), {0, 0, vga::width, vga::height}, wide.data(), pitch);
  for (int y = 0; y < 700; ++y) {
    ASSERT_TRUE(std::equal(tight.begin() + y * 1000, tight.begin() + (y + 1) * 1000, wide.begin() + y * pitch)) << y;
    ASSERT_TRUE(std::all_of(wide.begin() + y * pitch + 1000, wide.begin() + (y + 1) * pitch,
                            [](std::uint32_t p) { return p == untouched; })) << y;
  }
}

}  // namespace
