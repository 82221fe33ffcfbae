#include "hosts/window/layout.h"

#include <gtest/gtest.h>

namespace {

using hosts::window::Aspect;
using hosts::window::Rect;
using hosts::window::Size;

TEST(WindowLayout, ThePictureFillsTheWindowInItsShapeOrTakesTheScaleAsked) {
  struct Case {
    int w, h;
    Aspect aspect;
    int scale;
    Rect expected;
  };
  const Case cases[] = {
      {720, 540, Aspect::monitor, 0, {0, 0, 720, 540}},
      {720, 540, Aspect::square, 0, {0, 70, 720, 400}},
      {1280, 1024, Aspect::monitor, 0, {0, 32, 1280, 960}},   // a 5:4 display: all of its width
      {1920, 1080, Aspect::monitor, 0, {240, 0, 1440, 1080}},
      {1920, 1200, Aspect::square, 0, {0, 67, 1920, 1066}},
      {1500, 1200, Aspect::monitor, 0, {0, 37, 1500, 1125}},  // between whole multiples: filled
      {360, 540, Aspect::monitor, 0, {0, 135, 360, 270}},      // smaller than once: shrunk to fit
      {720, 300, Aspect::square, 0, {90, 0, 540, 300}},
      {1280, 1024, Aspect::monitor, 1, {280, 242, 720, 540}},  // the scale asked, centred
      {1920, 1080, Aspect::square, 2, {240, 140, 1440, 800}},
      {1440, 1080, Aspect::monitor, 2, {0, 0, 1440, 1080}},
      {1280, 1024, Aspect::monitor, 2, {0, 32, 1280, 960}},    // no room for twice: filled
  };
  for (const Case& c : cases)
    EXPECT_EQ(hosts::window::picture_rect(c.w, c.h, c.aspect, c.scale), c.expected)
        << c.w << "x" << c.h << " scale " << c.scale;
}

TEST(WindowLayout, InitialWindowIsTheLargestWholeMultipleAndAtLeastOne) {
  EXPECT_EQ(hosts::window::initial_window_size({1728, 945}, Aspect::monitor), (Size{720, 540}));
  EXPECT_EQ(hosts::window::initial_window_size({2304, 1944}, Aspect::monitor), (Size{2160, 1620}));
  EXPECT_EQ(hosts::window::initial_window_size({1600, 900}, Aspect::square), (Size{1440, 800}));
  EXPECT_EQ(hosts::window::initial_window_size({640, 480}, Aspect::monitor), (Size{720, 540}));
  // A scale asked for is the window's size where it fits, else the largest that fits.
  EXPECT_EQ(hosts::window::initial_window_size({3840, 2160}, Aspect::monitor, 1), (Size{720, 540}));
  EXPECT_EQ(hosts::window::initial_window_size({3840, 2160}, Aspect::monitor, 3), (Size{2160, 1620}));
  EXPECT_EQ(hosts::window::initial_window_size({1728, 945}, Aspect::monitor, 2), (Size{720, 540}));
  EXPECT_EQ(hosts::window::initial_window_size({640, 480}, Aspect::monitor, 8), (Size{720, 540}));
}

TEST(WindowLayout, WindowPixelsMapToVirtualPixelsCellByCell) {
  const Rect square{0, 70, 720, 400};  // 9x16 window pixels a cell, 8x8 virtual pixels
  struct Case {
    int x, y, column, row;
  };
  const Case cases[] = {
      {0, 70, 0, 0},    {8, 85, 0, 0},       // the whole of cell (0, 0)
      {9, 86, 1, 1},                         // cell (1, 1) starts here
      {719, 469, 79, 24},                    // the last pixel
  };
  for (const Case& c : cases) {
    const auto v = hosts::window::virtual_pixel(square, c.x, c.y);
    EXPECT_EQ(v.x / 8, c.column) << c.x << "," << c.y;
    EXPECT_EQ(v.y / 8, c.row) << c.x << "," << c.y;
  }
  // Beyond the picture, and before the first layout: off the driver's screen.
  EXPECT_EQ(hosts::window::virtual_pixel(square, -40, 10), (hosts::window::VirtualPixel{-1, -1}));
  EXPECT_EQ(hosts::window::virtual_pixel(square, 900, 600), (hosts::window::VirtualPixel{640, 200}));
  EXPECT_EQ(hosts::window::virtual_pixel(Rect{}, 10, 10), (hosts::window::VirtualPixel{-1, -1}));
  EXPECT_EQ(hosts::window::virtual_pixel(square, 360, 270), (hosts::window::VirtualPixel{320, 100}));
  EXPECT_EQ(hosts::window::virtual_pixel(square, 719, 469), (hosts::window::VirtualPixel{639, 199}));

  const Rect monitor{240, 0, 1440, 1080};  // 18x43.2 window pixels a cell
  EXPECT_EQ(hosts::window::virtual_pixel(monitor, 240 + 18 * 79, 1036).y / 8, 23);
  EXPECT_EQ(hosts::window::virtual_pixel(monitor, 240 + 18 * 79, 1037).y / 8, 24);
  EXPECT_EQ(hosts::window::virtual_pixel(monitor, 240 + 18 * 79 - 1, 0).x / 8, 78);
  EXPECT_EQ(hosts::window::virtual_pixel(monitor, 240 + 18 * 79, 0).x / 8, 79);
  EXPECT_TRUE(hosts::window::contains(monitor, 240, 0));
  EXPECT_FALSE(hosts::window::contains(monitor, 239, 500));
  EXPECT_FALSE(hosts::window::contains(monitor, 1680, 500));
}

}  // namespace
