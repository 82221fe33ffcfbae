/*
 * Works out in whole numbers how large the picture is, where it sits in the window and which
 * virtual pixel a window pixel falls on. Sizing the window and placing the picture share
 * base_height, so a window opened at initial_window_size is filled without borders.
 */
#include "hosts/window/layout.h"

#include <algorithm>

#include "vga/vga.h"

namespace hosts::window {

namespace {

constexpr int virtual_width = 640, virtual_height = 200;

int base_height(Aspect aspect) { return aspect == Aspect::monitor ? vga::width * 3 / 4 : vga::height; }

}  // namespace

Rect picture_rect(int window_width, int window_height, Aspect aspect, int scale) {
  const int base_w = vga::width, base_h = base_height(aspect);
  Rect rect;
  if (scale >= 1 && base_w * scale <= window_width && base_h * scale <= window_height) {
    rect.w = base_w * scale;
    rect.h = base_h * scale;
  } else if (static_cast<long long>(window_width) * base_h <= static_cast<long long>(window_height) * base_w) {
    rect.w = std::max(window_width, 1);  // the width limits
    rect.h = std::max(window_width * base_h / base_w, 1);
  } else {
    // In a 1000x600 window at 4:3, 1000 * 540 exceeds 600 * 720, so the height limits: w is 600 *
    // 720 / 540 = 800, and x becomes 100.
    rect.h = std::max(window_height, 1);
    rect.w = std::max(window_height * base_w / base_h, 1);
  }
  rect.x = (window_width - rect.w) / 2;
  rect.y = (window_height - rect.h) / 2;
  return rect;
}

int window_scale(Size bounds, Aspect aspect, int scale) {
  // The outer max gives 1 even when the bounds are smaller than the picture.
  const int fitting = std::max(1, std::min(bounds.w / vga::width, bounds.h / base_height(aspect)));
  return scale >= 1 ? std::min(scale, fitting) : fitting;
}

Size initial_window_size(Size bounds, Aspect aspect, int scale) {
  const int whole = window_scale(bounds, aspect, scale);
  return {vga::width * whole, base_height(aspect) * whole};
}

VirtualPixel virtual_pixel(const Rect& picture, int x, int y) {
  // Beyond the picture: one pixel past its edge, where the driver shows the pointer at the
  // edge but takes no press. Before the first layout nothing is on the picture.
  const auto scale = [](int offset, int size, int range) {
    // Testing size first keeps an empty picture from dividing by zero. At width 1440, offset 1439
    // gives 639 and offset 1440 gives 640.
    if (offset < 0 || size <= 0) return -1;
    if (offset >= size) return range;
    return static_cast<int>(static_cast<long long>(offset) * range / size);
  };
  return {scale(x - picture.x, picture.w, virtual_width), scale(y - picture.y, picture.h, virtual_height)};
}

bool contains(const Rect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

}  // namespace hosts::window
